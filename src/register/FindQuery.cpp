#include "register/FindQuery.h"

#include "ledger/DateText.h"

#include <algorithm>

namespace tv {

namespace {

const QString kDateFormat = QStringLiteral("yyyy-MM-dd");

// An amount as typed, in the plain written form: no currency sign, no grouping, a decimal point.
QString plainAmount(QString text, const QLocale& locale) {
    text.remove(locale.currencySymbol());
    if (!locale.groupSeparator().isEmpty()) {
        text.remove(locale.groupSeparator());
    }
    return text.replace(locale.decimalPoint(), QStringLiteral(".")).trimmed();
}

bool anyContains(std::initializer_list<const QString*> fields, const QString& text) {
    return std::any_of(fields.begin(), fields.end(),
                       [&](const QString* f) { return f->contains(text, Qt::CaseInsensitive); });
}

bool onlyOf(const QString& text, const QString& besidesDigits) {
    return std::all_of(text.begin(), text.end(),
                       [&](QChar c) { return c.isDigit() || besidesDigits.contains(c); });
}

FindResult resultOf(const RegisterRow& r) {
    return {r.registerId, r.transDate, r.payType(), r.payee(),  r.memo(),
            r.amount,     r.expense,   r.checkNo,   r.clearDate};
}

} // namespace

FindQuery::FindQuery(const std::vector<RegisterRow>& rows, QLocale locale)
    : rows_(rows), locale_(std::move(locale)) {}

bool FindQuery::matches(const RegisterRow& r, const Needle& n) const {
    // Rows share their lookup entries, so each entry's texts are searched once per keystroke.
    for (const ListKind kind : {ListKind::PayType, ListKind::Payee, ListKind::Memo}) {
        const LookupNames& names = r.names(kind);
        auto hit = n.entries.find(&names);
        if (hit == n.entries.end()) {
            hit = n.entries.insert(
                &names,
                anyContains({&names.text[0], &names.text[1], &names.text[2], &names.text[3]}, n.text));
        }
        if (*hit) {
            return true;
        }
    }
    if (anyContains({&r.note1, &r.note2, &r.note3}, n.text)) {
        return true;
    }
    // Numbers and dates are only written with digits, a point and dashes: other text cannot be in them.
    if (n.amountLike && !r.isNull(RegisterRow::AmountNull) && r.amount.toPlainString(2).contains(n.amount)) {
        return true;
    }
    if (n.digits && r.checkNo && QString::number(*r.checkNo).contains(n.text)) {
        return true;
    }
    if (n.date) {
        return r.transDate == *n.date || r.clearDate == *n.date;
    }
    return n.dateLike && (r.transDate.toString(kDateFormat).contains(n.text) ||
                          r.clearDate.toString(kDateFormat).contains(n.text));
}

std::vector<FindResult> FindQuery::run(const QString& text, FindScope scope, const QDate& today) const {
    Needle n;
    n.text = text.trimmed();
    n.amount = plainAmount(n.text, locale_);
    n.date = n.text.isEmpty() ? std::nullopt : parseUserDate(n.text, today, locale_);
    n.digits = onlyOf(n.text, QString());
    n.amountLike = onlyOf(n.amount, QStringLiteral(".-"));
    n.dateLike = onlyOf(n.text, QStringLiteral("-"));
    std::vector<FindResult> out;
    for (const RegisterRow& r : rows_) {
        if ((scope == FindScope::Uncleared && r.isCleared()) ||
            (scope == FindScope::Cleared && !r.isCleared())) {
            continue;
        }
        if (n.text.isEmpty() || matches(r, n)) {
            out.push_back(resultOf(r));
        }
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const FindResult& a, const FindResult& b) { return a.transDate < b.transDate; });
    return out;
}

} // namespace tv
