#include "platform/db/RecordIdOrder.h"

namespace tv::db {

namespace {

// The comparison key of character i: the last character of an eight-character identifier by its
// value (digits, then small letters, then capitals), every other character as it is.
unsigned keyOf(unsigned c, std::size_t size, std::size_t i) {
    if (size != 8 || i != 7) {
        return c;
    }
    if (c >= '0' && c <= '9') {
        return 0x80 + (c - '0');
    }
    if (c >= 'a' && c <= 'z') {
        return 0x8A + (c - 'a');
    }
    if (c >= 'A' && c <= 'Z') {
        return 0xA4 + (c - 'A');
    }
    return c;
}

template <class Text, class Code> int compareKeys(const Text& a, const Text& b, Code code) {
    const std::size_t na = std::size_t(a.size());
    const std::size_t nb = std::size_t(b.size());
    const std::size_t n = na < nb ? na : nb;
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned ka = keyOf(code(a[i]), na, i);
        const unsigned kb = keyOf(code(b[i]), nb, i);
        if (ka != kb) {
            return ka < kb ? -1 : 1;
        }
    }
    return na == nb ? 0 : (na < nb ? -1 : 1);
}

} // namespace

int compareRecordIds(std::string_view a, std::string_view b) {
    return compareKeys(a, b, [](char c) { return unsigned(static_cast<unsigned char>(c)); });
}

bool recordIdLess(const QString& a, const QString& b) {
    return compareKeys(QStringView(a), QStringView(b), [](QChar c) { return unsigned(c.unicode()); }) < 0;
}

namespace {

template <class Text, class Code>
std::optional<quint64> idKey(const Text& id, Code code, bool recordIdOrder) {
    const std::size_t n = std::size_t(id.size());
    if (n > 8) {
        return std::nullopt;
    }
    // Shorter identifiers are padded with zero, below every character, as the shorter text comes first.
    quint64 key = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        unsigned c = 0;
        if (i < n) {
            c = code(id[i]);
            if (c == 0 || c >= 0x80) {
                return std::nullopt;
            }
            c = recordIdOrder ? keyOf(c, n, i) : c;
        }
        key = key << 8 | c;
    }
    return key;
}

} // namespace

std::optional<quint64> recordIdKey(QStringView id, bool recordIdOrder) {
    return idKey(
        id, [](QChar c) { return unsigned(c.unicode()); }, recordIdOrder);
}

std::optional<quint64> recordIdKey(std::string_view id, bool recordIdOrder) {
    return idKey(
        id, [](char c) { return unsigned(static_cast<unsigned char>(c)); }, recordIdOrder);
}

} // namespace tv::db
