#include "register/RowSort.h"

#include "platform/db/RecordIdOrder.h"
#include "register/RadixSort.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <unordered_map>
#include <utility>

namespace tv {

namespace {

__extension__ typedef unsigned __int128 Wide;
constexpr int kWideBits = 128;

using C = ViewColumn;

// One term's key for every row, ordering as the term does (ascending), and the bits it takes.
struct TermKeys {
    std::vector<quint64> keys;
    int width = 0;
};

// Keys of a numeric term; `value` gives nothing for NULL, which orders first. False when the
// values span the whole 64-bit range.
template <class Value> bool numericKeys(const std::vector<RegisterRow>& rows, Value value, TermKeys& out) {
    qint64 low = std::numeric_limits<qint64>::max();
    qint64 high = std::numeric_limits<qint64>::min();
    for (const RegisterRow& r : rows) {
        if (const std::optional<qint64> v = value(r)) {
            low = std::min(low, *v), high = std::max(high, *v);
        }
    }
    out.keys.assign(rows.size(), 0);
    if (low > high) {
        return true; // all NULL
    }
    const quint64 span = quint64(high) - quint64(low);
    if (span >= std::numeric_limits<quint64>::max() - 1) {
        return false;
    }
    out.width = std::bit_width(span + 1); // NULL 0, values 1 to span + 1
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (const std::optional<qint64> v = value(rows[i])) {
            out.keys[i] = quint64(*v) - quint64(low) + 1;
        }
    }
    return true;
}

// Keys of a lookup's identifier or text: the rank of the entry's text among the texts the rows use.
// Rows share a few entries, so each entry's text is compared once.
void lookupKeys(const std::vector<RegisterRow>& rows, LookupPart part, TermKeys& out) {
    std::unordered_map<const LookupNames*, quint32> slotOf;
    std::vector<const LookupNames*> entries;
    std::vector<quint32> entryOfRow(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const LookupNames* names = &rows[i].names(part.kind);
        const auto [it, added] = slotOf.try_emplace(names, quint32(entries.size()));
        if (added) {
            entries.push_back(names);
        }
        entryOfRow[i] = it->second;
    }
    const auto textOf = [&](quint32 slot) -> const QString& {
        const LookupNames& n = *entries[slot];
        return part.text < 0 ? n.id : n.text[std::size_t(part.text)];
    };
    std::vector<quint32> byText(entries.size());
    for (quint32 s = 0; s < byText.size(); ++s) {
        byText[s] = s;
    }
    std::sort(byText.begin(), byText.end(),
              [&](quint32 a, quint32 b) { return compareViewText(textOf(a), textOf(b)) < 0; });
    std::vector<quint64> rank(entries.size());
    quint64 next = 0;
    for (std::size_t k = 0; k < byText.size(); ++k) {
        if (k > 0 && compareViewText(textOf(byText[k - 1]), textOf(byText[k])) != 0) {
            ++next;
        }
        rank[byText[k]] = next;
    }
    out.width = std::bit_width(next);
    out.keys.resize(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        out.keys[i] = rank[entryOfRow[i]];
    }
}

std::optional<qint64> dayOf(const QDate& d) {
    return d.isValid() ? std::optional<qint64>(d.toJulianDay()) : std::nullopt;
}

std::optional<qint64> msecsOf(const QTime& t) {
    return t.isValid() ? std::optional<qint64>(t.msecsSinceStartOfDay()) : std::nullopt;
}

// A flag of the row and the null it may stand for.
struct FlagField {
    bool RegisterRow::*value;
    RegisterRow::NullFlag null;
};

std::optional<FlagField> flagField(ViewColumn column) {
    using R = RegisterRow;
    switch (column) {
    case C::Tax:
        return FlagField{&R::tax, R::TaxNull};
    case C::Expense:
        return FlagField{&R::expense, R::ExpenseNull};
    case C::Tag:
        return FlagField{&R::tag, R::TagNull};
    case C::Print:
        return FlagField{&R::print, R::PrintNull};
    default:
        return std::nullopt;
    }
}

// False for a column whose values are not packed (free texts such as notes).
bool termKeys(const std::vector<RegisterRow>& rows, ViewColumn column, TermKeys& out) {
    using R = RegisterRow;
    if (const std::optional<LookupPart> part = lookupPartOf(column)) {
        lookupKeys(rows, *part, out);
        return true;
    }
    if (const std::optional<FlagField> flag = flagField(column)) {
        out.width = 2;
        out.keys.resize(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            out.keys[i] = rows[i].isNull(flag->null) ? 0 : (rows[i].*(flag->value) ? 2 : 1);
        }
        return true;
    }
    switch (column) {
    case C::TransDate:
    case C::ClearDate: {
        const QDate R::*date = column == C::TransDate ? &R::transDate : &R::clearDate;
        return numericKeys(
            rows, [date](const R& r) { return dayOf(r.*date); }, out);
    }
    case C::TransTime:
    case C::ClearTime: {
        const QTime R::*time = column == C::TransTime ? &R::transTime : &R::clearTime;
        return numericKeys(
            rows, [time](const R& r) { return msecsOf(r.*time); }, out);
    }
    case C::CheckNo:
        return numericKeys(
            rows, [](const R& r) { return r.checkNo; }, out);
    case C::Amount:
        return numericKeys(
            rows,
            [](const R& r) {
                return r.isNull(R::AmountNull) ? std::nullopt : std::optional<qint64>(r.amount.raw());
            },
            out);
    default:
        return false;
    }
}

// Whether the rows stand in their identifiers' order, so that a row's position ranks its identifier.
bool inIdentifierOrder(const std::vector<RegisterRow>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].idKey == 0 || (i > 0 && rows[i - 1].idKey >= rows[i].idKey)) {
            return false;
        }
    }
    return true;
}

// Packed keys of the terms before the identifier, in at most 128 bits; false when a term cannot be
// packed or they take more.
bool prefixKeys(const std::vector<RegisterRow>& rows, const std::vector<RegisterOrder::Term>& terms,
                std::vector<Wide>& prefix, int& used) {
    prefix.assign(rows.size(), 0);
    used = 0;
    TermKeys term;
    for (const RegisterOrder::Term& t : terms) {
        if (!termKeys(rows, t.column, term) || used + term.width > kWideBits) {
            return false;
        }
        used += term.width;
        const quint64 top = term.width == 64 ? ~quint64(0) : (quint64(1) << term.width) - 1;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const quint64 key = t.descending ? top - term.keys[i] : term.keys[i];
            prefix[i] = (prefix[i] << term.width) | key;
        }
    }
    return true;
}

// Rows already in identifier order: each position stands for its identifier, and key and position
// fit one 64-bit integer, the cheapest thing to sort.
void sortByPosition(const std::vector<Wide>& prefix, int used, bool descending, std::vector<quint32>& from) {
    const std::size_t n = prefix.size();
    const int bits = std::bit_width(n);
    const quint64 mask = (quint64(1) << bits) - 1;
    std::vector<quint64> keys(n);
    for (std::size_t i = 0; i < n; ++i) {
        keys[i] = quint64(prefix[i]) << bits | (descending ? n - 1 - i : i);
    }
    radixSort(keys, used + bits, [](quint64 k) { return k; });
    from.resize(n);
    for (std::size_t p = 0; p < n; ++p) {
        const quint64 rank = keys[p] & mask;
        from[p] = quint32(descending ? n - 1 - rank : rank);
    }
}

template <class Prefix> struct Entry {
    Prefix prefix;
    quint64 id;
    quint32 row;
};

// Sorts by packed prefix, then identifier key; false when an identifier has no key.
template <class Prefix>
bool sortByIdentifier(const std::vector<RegisterRow>& rows, std::vector<Wide>& prefix, int used,
                      const RegisterOrder::Term& t, std::vector<quint32>& from) {
    std::vector<Entry<Prefix>> entries(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const RegisterRow& r = rows[i];
        const std::optional<quint64> key =
            t.recordIdOrder && r.idKey != 0 ? r.idKey : db::recordIdKey(r.registerId, t.recordIdOrder);
        if (!key) {
            return false;
        }
        entries[i] = {Prefix(prefix[i]), t.descending ? ~*key : *key, quint32(i)};
    }
    prefix = {};
    // The identifier first, then the prefix: each pass keeps the order of the one before.
    radixSort(entries, 64, [](const Entry<Prefix>& e) { return e.id; });
    radixSort(entries, used, [](const Entry<Prefix>& e) { return e.prefix; });
    from.resize(rows.size());
    for (std::size_t p = 0; p < rows.size(); ++p) {
        from[p] = entries[p].row;
    }
    return true;
}

// The order as packed keys: the terms before the identifier, then the identifier (unique, so later
// terms never decide). False when some key cannot be packed.
bool packedOrder(const std::vector<RegisterRow>& rows, const RegisterOrder& order,
                 std::vector<quint32>& from) {
    const std::vector<RegisterOrder::Term>& terms = order.terms();
    const auto id = std::find_if(terms.begin(), terms.end(),
                                 [](const RegisterOrder::Term& t) { return t.column == C::RegisterID; });
    std::vector<Wide> prefix;
    int used = 0;
    if (id == terms.end() || !prefixKeys(rows, {terms.begin(), id}, prefix, used)) {
        return false;
    }
    if (id->recordIdOrder && used + std::bit_width(rows.size()) <= 64 && inIdentifierOrder(rows)) {
        sortByPosition(prefix, used, id->descending, from);
        return true;
    }
    return used <= 64 ? sortByIdentifier<quint64>(rows, prefix, used, *id, from)
                      : sortByIdentifier<Wide>(rows, prefix, used, *id, from);
}

// Moves the rows so that position p holds the row that was at `from[p]`, without a second copy of
// the rows.
void permuteRows(std::vector<RegisterRow>& rows, std::vector<quint32>& from) {
    constexpr quint32 kPlaced = std::numeric_limits<quint32>::max();
    for (std::size_t start = 0; start < from.size(); ++start) {
        if (from[start] == kPlaced) {
            continue;
        }
        // Follow the cycle through `start`, holding its first row aside. The rows a few steps on
        // are fetched ahead: the cycle jumps through memory, and each wait would be a full one.
        constexpr int kAhead = 8;
        std::size_t ahead = start;
        for (int k = 0; k < kAhead && from[ahead] != start; ++k) {
            ahead = from[ahead];
            __builtin_prefetch(&rows[ahead]);
        }
        RegisterRow held = std::move(rows[start]);
        std::size_t p = start;
        while (true) {
            const std::size_t source = from[p];
            from[p] = kPlaced;
            if (source == start) {
                rows[p] = std::move(held);
                break;
            }
            if (ahead != start) {
                ahead = from[ahead];
                __builtin_prefetch(&rows[ahead]);
            }
            rows[p] = std::move(rows[source]);
            p = source;
        }
    }
}

} // namespace

void sortRows(std::vector<RegisterRow>& rows, const RegisterOrder& order) {
    std::vector<quint32> from;
    if (rows.size() < std::numeric_limits<quint32>::max() && packedOrder(rows, order, from)) {
        permuteRows(rows, from);
        return;
    }
    std::sort(rows.begin(), rows.end(),
              [&](const RegisterRow& a, const RegisterRow& b) { return order.less(a, b); });
}

SameTransaction::SameTransaction(const QString& registerId)
    : id_(registerId), key_(db::recordIdKey(registerId).value_or(0)) {}

bool replaceRow(std::vector<RegisterRow>& rows, RegisterRow&& changed, const RegisterOrder& order) {
    const auto at = std::find_if(rows.begin(), rows.end(), SameTransaction(changed.registerId));
    if (at == rows.end()) {
        return false;
    }
    *at = std::move(changed);
    const auto less = [&](const RegisterRow& a, const RegisterRow& b) { return order.less(a, b); };
    if (at != rows.begin() && less(*at, *(at - 1))) {
        std::rotate(std::upper_bound(rows.begin(), at, *at, less), at, at + 1);
    } else if (at + 1 != rows.end() && less(*(at + 1), *at)) {
        std::rotate(at, at + 1, std::upper_bound(at + 1, rows.end(), *at, less));
    }
    return true;
}

} // namespace tv
