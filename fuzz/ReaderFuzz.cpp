// One libFuzzer target per import reader (TV_FUZZ_FORMAT picks it): any bytes must give staged rows
// or a reader's message, never a crash, a hang or undefined behaviour.
#include "interchange/Readers.h"
#include "interchange/TextCodec.h"
#include "platform/prompt/Prompter.h"

#include <QCoreApplication>
#include <cstddef>
#include <cstdint>

namespace {

// Answers every question the readers may ask: No to each block, a password for enciphered files.
class FuzzPrompter final : public tv::Prompter {
public:
    void error(const QString&) override {}
    void information(const QString&) override {}
    bool askYesNo(const QString&) override { return false; }
    bool confirm(const QString&) override { return false; }
    bool okCancel(const QString&) override { return false; }
    std::optional<QString> textInput(const QString&, const QString&, const QString&) override {
        return QStringLiteral("key");
    }
    std::optional<QString> openFile(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QString> saveFile(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QString> chooseFolder(const QString&, const QString&) override { return {}; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    FuzzPrompter prompter;
    tv::NullProgress progress;
    tv::ReadContext context{prompter, progress, QLocale(QLocale::English, QLocale::UnitedStates),
                            QDate(2024, 6, 30)};
    const QString text = tv::decodeText(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    try {
        (void)tv::readImportText(tv::ImportFormat::TV_FUZZ_FORMAT, text, context);
    } catch (const tv::ImportError&) {
    }
    return 0;
}
