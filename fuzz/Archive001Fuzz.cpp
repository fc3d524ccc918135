// libFuzzer target: the older ".001" archive reader on one volume (a further volume is never there),
// writing into a scratch folder that is emptied after each input.
#include "backup/Archive001.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir work;
    const QString archive = work.filePath(QStringLiteral("input.001"));
    const QString out = work.filePath(QStringLiteral("out"));
    {
        QFile f(archive);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            return 0;
        }
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    QDir().mkpath(out);
    try {
        tv::backup::readArchive001(archive, out, [](int) { return false; });
    } catch (const tv::backup::Archive001Error&) {
    }
    QDir(out).removeRecursively();
    return 0;
}
