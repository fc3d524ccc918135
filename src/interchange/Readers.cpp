#include "interchange/Readers.h"

#include "interchange/CsvReader.h"
#include "interchange/OfxReader.h"
#include "interchange/OlderReaders.h"
#include "interchange/QifReader.h"
#include "interchange/TextCodec.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace tv {

namespace {

void fit(QString& text, int width) {
    if (text.size() > width) {
        text.truncate(width);
    }
}

// What the staging table's fields can hold, and a pay type on every withdrawal: a staged row with an
// expense and no pay type would otherwise be added as a deposit.
void normalise(StagedImport& staged) {
    for (StagedRow& r : staged.rows) {
        fit(r.payType, 30);
        fit(r.payee, 100);
        fit(r.memo, 100);
        fit(r.category, 50);
        for (QString* t : {&r.payee2, &r.payee3, &r.payee4, &r.note1, &r.note2, &r.note3, &r.description1,
                           &r.description2, &r.description3}) {
            fit(*t, 50);
        }
        if (r.expense && !r.income && r.payType.trimmed().isEmpty()) {
            r.payType = QStringLiteral("Import");
        }
    }
}

} // namespace

std::optional<ImportFormat> formatOfPath(const QString& path) {
    const QString ext = QFileInfo(path.toLower()).suffix();
    if (ext == u"qif") {
        return ImportFormat::Qif;
    }
    if (ext == u"ofx" || ext == u"qfx" || ext == u"qbo" || ext == u"ofc") {
        return ImportFormat::Ofx;
    }
    if (ext == u"tvk") {
        return ImportFormat::Tvk;
    }
    if (ext == u"tv3") {
        return ImportFormat::Tv3;
    }
    if (ext == u"csv" || ext == u"txt") {
        return ImportFormat::Csv;
    }
    return std::nullopt;
}

std::optional<StagedImport> readImportText(ImportFormat format, const QString& text, ReadContext& context) {
    std::optional<StagedImport> staged;
    switch (format) {
    case ImportFormat::Qif:
        staged = readQif(text, context);
        break;
    case ImportFormat::Ofx:
        staged = readOfx(text, context);
        break;
    case ImportFormat::Tvk:
        staged = readTvk(text, context);
        break;
    case ImportFormat::Tv3:
        staged = readTv3(text, context);
        break;
    case ImportFormat::Csv:
        staged = readCsv(text, context);
        break;
    }
    if (staged) {
        normalise(*staged);
    }
    return staged;
}

std::optional<StagedImport> readImportFile(const QString& path, ReadContext& context) {
    const auto format = formatOfPath(path);
    if (!format) {
        throw ImportError(QCoreApplication::translate("Readers", "File Not Supported"));
    }
    QByteArray bytes;
    try {
        bytes = readWholeFile(path);
    } catch (const std::runtime_error& e) {
        throw ImportError(QString::fromUtf8(e.what()));
    }
    return readImportText(*format, decodeText(bytes), context);
}

} // namespace tv
