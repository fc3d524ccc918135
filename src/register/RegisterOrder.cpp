/*
 * Compares register rows in memory in the order an SQL ORDER BY line gives them. The constructor
 * reads the line into terms of column, direction and collation; compare walks those terms through
 * compareColumn until one differs. NULL values and invalid dates or times sort first, and text
 * orders by code point through compareViewText. placeable_ is true only when every term was
 * understood and one of them is RegisterID.
 */
#include "register/RegisterOrder.h"

#include "platform/db/RecordIdOrder.h"

#include <QStringList>

namespace tv {

namespace {

using C = ViewColumn;

// Needs only operator<, so any type with that operator can be compared.
template <class T> int threeWay(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

// UTF-16 units ordered as their code points: surrogates (U+D800..U+DFFF) encode code points above
// U+FFFF, so they rank after every other unit.
unsigned codePointRank(char16_t u) {
    // Example: 0xD800 becomes 0xF800 and 0xDFFF becomes 0xFFFF, while 0xE000 becomes 0xD800 and
    // 0xFFFF becomes 0xF7FF, so every surrogate ranks above every other unit.
    if (u >= 0xD800 && u <= 0xDFFF) {
        return u + 0x2000u;
    }
    return u >= 0xE000 ? u - 0x800u : u;
}

// A NULL on the left only gives -1, on the right only gives 1, and on both or neither gives 0.
int nullFirst(bool aNull, bool bNull) {
    return aNull == bNull ? 0 : (aNull ? -1 : 1);
}

// A part with a negative text index means the lookup's id. Columns with no text give a static null
// QString, which compareViewText treats as NULL, so two such rows compare equal.
const QString& textOf(const RegisterRow& r, ViewColumn c) {
    static const QString none;
    if (const std::optional<LookupPart> part = lookupPartOf(c)) {
        const LookupNames& names = r.names(part->kind);
        return part->text < 0 ? names.id : names.text[std::size_t(part->text)];
    }
    switch (c) {
    case C::RegisterID:
        return r.registerId;
    case C::Note1:
        return r.note1();
    case C::Note2:
        return r.note2();
    case C::Note3:
        return r.note3();
    default:
        return none;
    }
}

// A value that may be stored as NULL: NULL first, then by value.
template <class T>
int compareNullable(const T& a, const T& b, RegisterRow::NullFlag null, const RegisterRow& ra,
                    const RegisterRow& rb) {
    const int n = nullFirst(ra.isNull(null), rb.isNull(null));
    // When both values are NULL, their stored values are not compared and the result is 0.
    return n != 0 || ra.isNull(null) ? n : threeWay(a, b);
}

int compareColumn(const RegisterRow& a, const RegisterRow& b, ViewColumn c, bool recordIdOrder) {
    switch (c) {
    case C::TransDate:
    case C::ClearDate: {
        const QDate& da = c == C::TransDate ? a.transDate : a.clearDate;
        const QDate& db = c == C::TransDate ? b.transDate : b.clearDate;
        // An invalid date counts as NULL: it sorts first, and two invalid dates are equal.
        const int n = nullFirst(!da.isValid(), !db.isValid());
        return n != 0 || !da.isValid() ? n : threeWay(da.toJulianDay(), db.toJulianDay());
    }
    case C::TransTime:
    case C::ClearTime: {
        const QTime& ta = c == C::TransTime ? a.transTime : a.clearTime;
        const QTime& tb = c == C::TransTime ? b.transTime : b.clearTime;
        const int n = nullFirst(!ta.isValid(), !tb.isValid());
        return n != 0 || !ta.isValid() ? n : threeWay(ta.msecsSinceStartOfDay(), tb.msecsSinceStartOfDay());
    }
    case C::CheckNo:
        // std::optional orders nullopt before every number, which matches NULL first.
        return a.checkNo == b.checkNo ? 0 : (a.checkNo < b.checkNo ? -1 : 1); // nullopt first
    case C::Amount:
        return compareNullable(a.amount, b.amount, RegisterRow::AmountNull, a, b);
    case C::Tax:
        return compareNullable(a.tax, b.tax, RegisterRow::TaxNull, a, b);
    case C::Expense:
        return compareNullable(a.expense, b.expense, RegisterRow::ExpenseNull, a, b);
    case C::Tag:
        return compareNullable(a.tag, b.tag, RegisterRow::TagNull, a, b);
    case C::Print:
        return compareNullable(a.print, b.print, RegisterRow::PrintNull, a, b);
    default:
        break;
    }
    // Every column not handled above compares by its text.
    const QString& ta = textOf(a, c);
    const QString& tb = textOf(b, c);
    if (recordIdOrder) {
        // Identifiers are plain ASCII (others are read as irregular), so units and bytes agree.
        return db::recordIdLess(ta, tb) ? -1 : (db::recordIdLess(tb, ta) ? 1 : 0);
    }
    return compareViewText(ta, tb);
}

} // namespace

int compareViewText(const QString& a, const QString& b) {
    // A null string sorts before every other string, including an empty one that is not null.
    const int n = nullFirst(a.isNull(), b.isNull());
    if (n != 0 || a.isNull()) {
        return n;
    }
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        const char16_t ua = a[i].unicode();
        const char16_t ub = b[i].unicode();
        if (ua != ub) {
            return threeWay(codePointRank(ua), codePointRank(ub));
        }
    }
    // When one text begins with the other, the shorter sorts first: "ab" comes before "abc".
    return threeWay(a.size(), b.size());
}

RegisterOrder::RegisterOrder(const QString& orderByLine) {
    const QString prefix = QStringLiteral("ORDER BY ");
    // Only this exact, case-sensitive prefix is read; any other line leaves the order with no
    // terms.
    if (!orderByLine.startsWith(prefix)) {
        return;
    }
    bool allKnown = true;
    bool endsTies = false;
    for (const QString& item : orderByLine.mid(prefix.size()).split(QLatin1Char(','))) {
        const QString term = item.trimmed();
        // Each item is split at its last space, so a field name holding spaces stays whole; an
        // item with no space gives -1 and is rejected below.
        const qsizetype space = term.lastIndexOf(QLatin1Char(' '));
        const QString field = term.left(space);
        const QString direction = term.mid(space + 1);
        const std::optional<ViewColumn> column = viewColumnOf(field);
        if (space <= 0 || !column ||
            (direction != QLatin1String("ASC") && direction != QLatin1String("DESC")) ||
            viewColumnKind(*column) == ColumnKind::Derived) {
            // A malformed, unknown or derived term is skipped, so the order can still compare
            // rows, but it is marked as not placeable.
            allKnown = false;
            continue;
        }
        if (*column == C::FileID) {
            // Skipping this term does not clear allKnown.
            continue; // one file: every row has the same
        }
        // The view's SQL gives exactly this spelling the identifiers' own collation.
        const bool recordIdOrder = field == QLatin1String("Register.RegisterID");
        terms_.push_back({*column, direction == QLatin1String("DESC"), recordIdOrder});
        endsTies = endsTies || *column == C::RegisterID;
    }
    // A RegisterID term must be present, besides every term being understood, for the order to
    // count as placeable.
    placeable_ = allKnown && endsTies;
}

std::vector<ViewColumn> RegisterOrder::columns() const {
    std::vector<ViewColumn> out;
    for (const Term& t : terms_) {
        out.push_back(t.column);
    }
    return out;
}

bool RegisterOrder::uses(ViewColumn column) const {
    for (const Term& t : terms_) {
        if (t.column == column) {
            return true;
        }
    }
    return false;
}

int RegisterOrder::compare(const RegisterRow& a, const RegisterRow& b) const {
    for (const Term& t : terms_) {
        // The first term that differs decides and is negated when descending; rows equal on every
        // term give 0.
        const int c = compareColumn(a, b, t.column, t.recordIdOrder);
        if (c != 0) {
            return t.descending ? -c : c;
        }
    }
    return 0;
}

} // namespace tv
