#include "register/FindQuery.h"

#include "ledger/DateText.h"
#include "platform/db/Statement.h"

namespace tv {

namespace {

const QString kSelect = QStringLiteral(
    "SELECT DISTINCT Register.RegisterID, Register.TransDate, Paytype.PayType, Payee.Payee, Memo.Memo,\n"
    "Register.Amount, Register.Expense, Register.CheckNo, Register.ClearDate\n"
    "FROM Register\n"
    "LEFT OUTER JOIN Paytype ON (Register.PayTypeID = Paytype.PaytypeID)\n"
    "LEFT OUTER JOIN Payee ON (Register.PayeeID = Payee.PayeeID)\n"
    "LEFT OUTER JOIN Memo ON (Register.MemoID = Memo.MemoID)\n"
    "WHERE (Register.FileID = :FileID)%1\n"
    "AND ((UPPER(Payee.Payee) LIKE :sPayee ESCAPE '\\')\n"
    "OR (UPPER(Payee.Payee2) LIKE :sPayee ESCAPE '\\')\n"
    "OR (UPPER(Payee.Payee3) LIKE :sPayee ESCAPE '\\')\n"
    "OR (UPPER(Payee.Payee4) LIKE :sPayee ESCAPE '\\')\n"
    "OR (UPPER(Paytype.PayType) LIKE :sPayType ESCAPE '\\')\n"
    "OR (UPPER(Memo.Memo) LIKE :sMemo ESCAPE '\\')\n"
    "OR (UPPER(Memo.Description1) LIKE :sMemo ESCAPE '\\')\n"
    "OR (UPPER(Memo.Description2) LIKE :sMemo ESCAPE '\\')\n"
    "OR (UPPER(Memo.Description3) LIKE :sMemo ESCAPE '\\')\n"
    "OR (UPPER(Register.Note1) LIKE :sDesc ESCAPE '\\')\n"
    "OR (UPPER(Register.Note2) LIKE :sDesc ESCAPE '\\')\n"
    "OR (UPPER(Register.Note3) LIKE :sDesc ESCAPE '\\')\n"
    "OR (printf('%.2f', Register.Amount / 10000.0) LIKE :sAmount ESCAPE '\\')\n"
    "OR (CAST(Register.CheckNo AS TEXT) LIKE :sCheckNo ESCAPE '\\')\n"
    "OR (Register.TransDate LIKE :sDate ESCAPE '\\')\n"
    "OR (Register.ClearDate LIKE :sCleared ESCAPE '\\'))\n"
    "ORDER BY Register.TransDate");

// LIKE's own wildcards in the typed text stand for themselves.
QString literal(const QString& text) {
    QString out = text;
    return out.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('%'), QStringLiteral("\\%"))
        .replace(QLatin1Char('_'), QStringLiteral("\\_"));
}

QString contains(const QString& text) {
    return QLatin1Char('%') + literal(text) + QLatin1Char('%');
}

// An amount as typed, in the plain written form: no currency sign, no grouping, a decimal point.
QString plainAmount(QString text, const QLocale& locale) {
    text.remove(locale.currencySymbol());
    if (!locale.groupSeparator().isEmpty()) {
        text.remove(locale.groupSeparator());
    }
    return text.replace(locale.decimalPoint(), QStringLiteral(".")).trimmed();
}

} // namespace

FindQuery::FindQuery(db::Database& db, QString fileId, QLocale locale)
    : db_(db), fileId_(std::move(fileId)), locale_(std::move(locale)) {}

std::vector<FindResult> FindQuery::run(const QString& text, FindScope scope, const QDate& today) const {
    const QString scopeLine =
        scope == FindScope::Uncleared ? QStringLiteral(" AND (Register.ClearDate IS NULL)")
        : scope == FindScope::Cleared ? QStringLiteral(" AND (Register.ClearDate IS NOT NULL)")
                                      : QString();
    db::Statement st(db_, kSelect.arg(scopeLine));
    const QString t = text.trimmed();
    const QString upper = t.isEmpty() ? QStringLiteral("%") : contains(t.toUpper());
    const QString plain = t.isEmpty() ? QStringLiteral("%") : contains(t);
    const auto date = t.isEmpty() ? std::nullopt : parseUserDate(t, today, locale_);
    const QString dated = date ? literal(date->toString(QStringLiteral("yyyy-MM-dd"))) : plain;
    st.bind(":FileID", fileId_);
    for (const char* name : {":sPayee", ":sPayType", ":sMemo", ":sDesc"}) {
        st.bind(name, upper);
    }
    st.bind(":sAmount", t.isEmpty() ? plain : contains(plainAmount(t, locale_)));
    st.bind(":sCheckNo", plain);
    st.bind(":sDate", dated);
    st.bind(":sCleared", dated);
    std::vector<FindResult> out;
    while (st.step()) {
        FindResult r;
        r.registerId = st.text(0);
        r.transDate = st.date(1);
        r.payType = st.text(2);
        r.payee = st.text(3);
        r.memo = st.text(4);
        r.amount = Money::fromRaw(st.int64(5));
        r.expense = st.boolean(6).value_or(false);
        if (!st.isNull(7)) {
            r.checkNo = st.int64(7);
        }
        r.clearDate = st.date(8);
        out.push_back(std::move(r));
    }
    return out;
}

} // namespace tv
