// TCsv on any bytes: a load either fails with its message or gives lines that write out and read
// back to the same fields.
#include "interchange/Csv.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    tv::TCsv csv;
    try {
        csv.LoadUtf8(bytes);
    } catch (const tv::ECsvError&) {
        return 0;
    }
    tv::TCsv again;
    // Read back as text: a byte-order mark inside the first field stays a character.
    again.LoadString(csv.ToString(tv::TCsvEndOfLine::ceCrLf));
    if (again.LineCount() != csv.LineCount()) {
        std::abort();
    }
    for (qint32 l = 0; l < csv.LineCount(); ++l) {
        // A line of no fields writes as an empty line, which reads back as one empty field.
        const qint32 count = csv.FieldCount(l);
        if (count > 0 && again.FieldCount(l) != count) {
            std::abort();
        }
        for (qint32 f = 0; f < count; ++f) {
            if (again.GetField(l, f) != csv.GetField(l, f)) {
                std::abort();
            }
        }
    }
    return 0;
}
