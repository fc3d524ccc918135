#include "register/RowSort.h"

#include "platform/db/RecordIdOrder.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <unordered_map>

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

template <class Get> void flagKeys(const std::vector<RegisterRow>& rows, Get get, TermKeys& out) {
    out.width = 2;
    out.keys.resize(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto [value, null] = get(rows[i]);
        out.keys[i] = null ? 0 : (value ? 2 : 1);
    }
}

// False for a column whose values are not packed (free texts such as notes).
bool termKeys(const std::vector<RegisterRow>& rows, ViewColumn column, TermKeys& out) {
    using R = RegisterRow;
    if (const std::optional<LookupPart> part = lookupPartOf(column)) {
        lookupKeys(rows, *part, out);
        return true;
    }
    switch (column) {
    case C::TransDate:
        return numericKeys(
            rows, [](const R& r) { return dayOf(r.transDate); }, out);
    case C::ClearDate:
        return numericKeys(
            rows, [](const R& r) { return dayOf(r.clearDate); }, out);
    case C::TransTime:
        return numericKeys(
            rows, [](const R& r) { return msecsOf(r.transTime); }, out);
    case C::ClearTime:
        return numericKeys(
            rows, [](const R& r) { return msecsOf(r.clearTime); }, out);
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
    case C::Tax:
        flagKeys(
            rows, [](const R& r) { return std::pair(r.tax, r.isNull(R::TaxNull)); }, out);
        return true;
    case C::Expense:
        flagKeys(
            rows, [](const R& r) { return std::pair(r.expense, r.isNull(R::ExpenseNull)); }, out);
        return true;
    case C::Tag:
        flagKeys(
            rows, [](const R& r) { return std::pair(r.tag, r.isNull(R::TagNull)); }, out);
        return true;
    case C::Print:
        flagKeys(
            rows, [](const R& r) { return std::pair(r.print, r.isNull(R::PrintNull)); }, out);
        return true;
    default:
        return false;
    }
}

struct Entry {
    Wide prefix = 0;
    quint64 id = 0;
    quint32 row = 0;
};

// The order as packed keys: every term before the identifier in at most 128 bits, then the
// identifier (unique, so later terms never decide). False when some key cannot be packed.
bool packedOrder(const std::vector<RegisterRow>& rows, const RegisterOrder& order,
                 std::vector<quint32>& from) {
    std::vector<Entry> entries(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        entries[i].row = quint32(i);
    }
    int used = 0;
    TermKeys term;
    for (const RegisterOrder::Term& t : order.terms()) {
        if (t.column == C::RegisterID) {
            for (std::size_t i = 0; i < rows.size(); ++i) {
                const RegisterRow& r = rows[i];
                const std::optional<quint64> key = t.recordIdOrder && r.idKey != 0
                                                       ? r.idKey
                                                       : db::recordIdKey(r.registerId, t.recordIdOrder);
                if (!key) {
                    return false;
                }
                entries[i].id = t.descending ? ~*key : *key;
            }
            std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
                return a.prefix != b.prefix ? a.prefix < b.prefix : a.id < b.id;
            });
            from.resize(rows.size());
            for (std::size_t p = 0; p < rows.size(); ++p) {
                from[p] = entries[p].row;
            }
            return true;
        }
        if (!termKeys(rows, t.column, term) || used + term.width > kWideBits) {
            return false;
        }
        used += term.width;
        const quint64 top = term.width == 64 ? ~quint64(0) : (quint64(1) << term.width) - 1;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const quint64 key = t.descending ? top - term.keys[i] : term.keys[i];
            entries[i].prefix = (entries[i].prefix << term.width) | key;
        }
    }
    return false;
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

} // namespace tv
