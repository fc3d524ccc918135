/*
 * Searches a file's register rows in memory for typed text and answers with row positions in date
 * order. The constructor orders the positions by date once. run derives from the text a Needle
 * holding its plain, amount, digit and date forms, has indexEntries group the rows' pay type,
 * payee and memo entries, and marks which distinct entries contain the text. matches then tests
 * each row in scope. The rows are held by reference, so they must outlive the query.
 */
#include "register/FindQuery.h"

#include "ledger/DateText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>
#include <unordered_map>

namespace tv {

namespace {

using Chars = std::array<char, 32>;

// An amount as typed, in the plain written form: no currency sign, no grouping, a decimal point.
QString plainAmount(QString text, const QLocale& locale) {
    // For example, "$1,234.5" in a locale with a dollar sign, comma grouping and a point gives
    // "1234.5", which the written amount "1234.50" contains.
    text.remove(locale.currencySymbol());
    if (!locale.groupSeparator().isEmpty()) {
        text.remove(locale.groupSeparator());
    }
    return text.replace(locale.decimalPoint(), QStringLiteral(".")).trimmed();
}

bool anyContains(std::initializer_list<const QString*> fields, const QString& text) {
    return std::any_of(fields.begin(), fields.end(), [&](const QString* f) {
        // The size test rejects fields shorter than the text before the case-insensitive search
        // runs.
        return f->size() >= text.size() && f->contains(text, Qt::CaseInsensitive);
    });
}

// An empty text counts as true, since all_of holds on no characters.
bool onlyOf(const QString& text, const QString& besidesDigits) {
    return std::all_of(text.begin(), text.end(),
                       [&](QChar c) { return c.isDigit() || besidesDigits.contains(c); });
}

// The amount as Money::toPlainString(2) writes it, without making a string of it.
std::string_view plainAmountChars(Money m, Chars& buf) {
    // The two lowest digits of cents become the decimals and the rest is written from right to
    // left. For example, cents of -12345 gives "-123.45", and 5 gives "0.05".
    const qint64 cents = m.rounded(2).raw() / 100;
    // The sign is taken off in unsigned arithmetic, so the most negative qint64 does not overflow.
    quint64 mag = cents < 0 ? 0 - quint64(cents) : quint64(cents);
    char* p = buf.data() + buf.size();
    *--p = char('0' + mag % 10);
    *--p = char('0' + mag / 10 % 10);
    *--p = '.';
    mag /= 100;
    do {
        *--p = char('0' + mag % 10);
        mag /= 10;
    } while (mag != 0);
    if (cents < 0) {
        *--p = '-';
    }
    return {p, std::size_t(buf.data() + buf.size() - p)};
}

// A date written "yyyy-MM-dd"; empty for no date or a year that form cannot hold.
std::string_view isoDateChars(const QDate& d, Chars& buf) {
    // Only years 1 to 9999 fit the four-digit form. An empty view never contains the non-empty
    // search text.
    if (!d.isValid() || d.year() < 1 || d.year() > 9999) {
        return {};
    }
    const int parts[] = {d.year(), d.month(), d.day()};
    const int digits[] = {4, 2, 2};
    char* p = buf.data();
    for (int k = 0; k < 3; ++k) {
        if (k > 0) {
            *p++ = '-';
        }
        // Digits are written from the right and the value keeps shrinking, so short parts are
        // padded with zeros: month 3 gives "03".
        for (int i = digits[k] - 1, v = parts[k]; i >= 0; --i, v /= 10) {
            p[i] = char('0' + v % 10);
        }
        p += digits[k];
    }
    return {buf.data(), std::size_t(p - buf.data())};
}

std::string_view numberChars(qint64 n, Chars& buf) {
    const auto end = std::to_chars(buf.data(), buf.data() + buf.size(), n).ptr;
    return {buf.data(), std::size_t(end - buf.data())};
}

bool inScope(const RegisterRow& r, FindScope scope) {
    return scope == FindScope::All || (scope == FindScope::Cleared) == r.isCleared();
}

// Every position ordered by date (no date first), equal dates in the rows' order: by counting when
// the dates span a few thousand years at most.
std::vector<quint32> dateOrder(const std::vector<RegisterRow>& rows) {
    // While high is below low, no date has been seen yet, so the first valid date sets low.
    qint64 low = 0, high = -1;
    for (const RegisterRow& r : rows) {
        if (r.transDate.isValid()) {
            const qint64 day = r.transDate.toJulianDay();
            low = high < low ? day : std::min(low, day);
            high = std::max(high, day);
        }
    }
    std::vector<quint32> out(rows.size());
    const auto bucketOf = [&](const RegisterRow& r) {
        return r.transDate.isValid() ? std::size_t(r.transDate.toJulianDay() - low + 1) : 0;
    };
    // A span of over four million days would make the count array too large, so this falls back to
    // a stable sort, which keeps equal dates in row order.
    if (high - low > 4'000'000) {
        for (quint32 i = 0; i < out.size(); ++i) {
            out[i] = i;
        }
        std::stable_sort(out.begin(), out.end(),
                         [&](quint32 a, quint32 b) { return rows[a].transDate < rows[b].transDate; });
        return out;
    }
    // This is a counting sort. Bucket 0 holds no date and bucket day-low+1 holds a date. Counts go
    // to bucket+1, so after the running sum start[b] is the first position of bucket b. Example:
    // days 10 and 12 give low 10 and high 12, buckets 0 to 3, and an array of 5. With no dates,
    // high-low is -1, so the size is 2.
    std::vector<quint32> start(std::size_t(std::max<qint64>(high - low + 3, 2)), 0);
    for (const RegisterRow& r : rows) {
        ++start[bucketOf(r) + 1];
    }
    for (std::size_t b = 1; b < start.size(); ++b) {
        start[b] += start[b - 1];
    }
    for (quint32 i = 0; i < rows.size(); ++i) {
        // Rows are placed in their own order, so equal dates keep that order.
        out[start[bucketOf(rows[i])]++] = i;
    }
    return out;
}

} // namespace

// The typed text in the forms the fields are compared with.
struct FindQuery::Needle {
    QString text;
    std::string amount, digits, dateText;
    std::optional<QDate> date;
    bool amountLike = false, dateLike = false;
    std::vector<char> entryHits;
};

FindQuery::FindQuery(const std::vector<RegisterRow>& rows, QLocale locale)
    : rows_(rows), locale_(std::move(locale)), byDate_(dateOrder(rows)) {}

void FindQuery::indexEntries() const {
    // The index is built on the first search with text and reused while slots_ has one entry per
    // row.
    if (slots_.size() == rows_.size()) {
        return;
    }
    std::unordered_map<const LookupNames*, quint32> slotOf;
    slots_.resize(rows_.size());
    constexpr ListKind kinds[] = {ListKind::PayType, ListKind::Payee, ListKind::Memo};
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        for (std::size_t k = 0; k < 3; ++k) {
            const LookupNames* names = &rows_[i].names(kinds[k]);
            // Entries are keyed by the LookupNames object's address, so rows that share one object
            // share a slot, and each distinct object is searched once per run.
            const auto [it, added] = slotOf.try_emplace(names, quint32(entries_.size()));
            if (added) {
                entries_.push_back(names);
            }
            slots_[i][k] = it->second;
        }
    }
}

bool FindQuery::matches(quint32 position, const Needle& n) const {
    for (quint32 slot : slots_[position]) {
        // entryHits was filled per slot in run, so a row's names cost one lookup each here.
        if (n.entryHits[slot] != 0) {
            return true;
        }
    }
    const RegisterRow& r = rows_[position];
    if (anyContains({&r.note1(), &r.note2(), &r.note3()}, n.text)) {
        return true;
    }
    Chars buf;
    // Numbers and dates are only written with digits, a point and dashes: other text cannot be in them.
    if (n.amountLike && !r.isNull(RegisterRow::AmountNull) &&
        plainAmountChars(r.amount, buf).find(n.amount) != std::string_view::npos) {
        return true;
    }
    if (!n.digits.empty() && r.checkNo &&
        numberChars(*r.checkNo, buf).find(n.digits) != std::string_view::npos) {
        return true;
    }
    // When the text reads as a date, only an exact day counts, and the partial match on dashed
    // text is skipped.
    if (n.date) {
        return r.transDate == *n.date || r.clearDate == *n.date;
    }
    return n.dateLike && (isoDateChars(r.transDate, buf).find(n.dateText) != std::string_view::npos ||
                          isoDateChars(r.clearDate, buf).find(n.dateText) != std::string_view::npos);
}

std::vector<quint32> FindQuery::run(const QString& text, FindScope scope, const QDate& today) const {
    Needle n;
    n.text = text.trimmed();
    std::vector<quint32> out;
    // Empty text finds every row in scope, in date order; for All this is byDate_ unchanged.
    if (n.text.isEmpty()) {
        if (scope == FindScope::All) {
            return byDate_;
        }
        std::copy_if(byDate_.begin(), byDate_.end(), std::back_inserter(out),
                     [&](quint32 p) { return inScope(rows_[p], scope); });
        return out;
    }
    const QString amount = plainAmount(n.text, locale_);
    // The text is amount-like when its plain form has only digits, points and dashes. For example,
    // "12.5" finds amounts such as "112.50".
    n.amountLike = !amount.isEmpty() && onlyOf(amount, QStringLiteral(".-"));
    n.amount = amount.toStdString();
    // Only text made purely of digits is compared with check numbers.
    n.digits = onlyOf(n.text, QString()) ? n.text.toStdString() : std::string();
    // Text made only of digits and dashes, such as "03-15", is matched inside the dates written as
    // yyyy-MM-dd.
    n.dateLike = onlyOf(n.text, QStringLiteral("-"));
    n.dateText = n.text.toStdString();
    n.date = parseUserDate(n.text, today, locale_);
    indexEntries();
    // One mark per distinct entry, so each entry's four texts are searched once per run instead of
    // once per row.
    n.entryHits.resize(entries_.size());
    for (std::size_t s = 0; s < entries_.size(); ++s) {
        const std::array<QString, 4>& t = entries_[s]->text;
        n.entryHits[s] = anyContains({&t[0], &t[1], &t[2], &t[3]}, n.text) ? 1 : 0;
    }
    // The rows are searched in their own order, which reads memory in sequence, and the matches
    // are then listed in date order.
    std::vector<bool> found(rows_.size());
    for (quint32 p = 0; p < rows_.size(); ++p) {
        found[p] = inScope(rows_[p], scope) && matches(p, n);
    }
    // byDate_ supplies the order, so the found rows come out in date order without sorting again.
    std::copy_if(byDate_.begin(), byDate_.end(), std::back_inserter(out),
                 [&](quint32 p) { return found[p]; });
    return out;
}

} // namespace tv
