#include "schedule/Reoccur.h"

#include "platform/db/Database.h"
#include "platform/db/Statement.h"

#include <QCoreApplication>

namespace tv {

namespace {

const QString kColumns = QStringLiteral(
    "ReoccurID, UserID, FileID, NextDate, \"Repeat\", PayTypeID, PayeeID, MemoID, Amount, Expense, "
    "DaysBefore, Cleared, CategoryID, SubcategoryID, Tax");
const QString kValues =
    QStringLiteral(":ReoccurID, :UserID, :FileID, :NextDate, :Repeat, :PayTypeID, :PayeeID, :MemoID, "
                   ":Amount, :Expense, :DaysBefore, :Cleared, :CategoryID, :SubcategoryID, :Tax");

void bindAll(db::Statement& st, const ReoccurRecord& r) {
    st.bind(":ReoccurID", r.reoccurId);
    st.bind(":UserID", r.userId);
    st.bind(":FileID", r.fileId);
    st.bind(":NextDate", r.nextDate);
    st.bind(":Repeat", r.repeat);
    st.bind(":PayTypeID", r.payTypeId);
    st.bind(":PayeeID", r.payeeId);
    st.bind(":MemoID", r.memoId);
    st.bind(":Amount", r.amount);
    st.bind(":Expense", r.expense);
    st.bind(":DaysBefore", r.daysBefore);
    st.bind(":Cleared", r.cleared);
    st.bind(":CategoryID", r.categoryId);
    st.bind(":SubcategoryID", r.subcategoryId);
    st.bind(":Tax", r.tax);
}

struct ColumnInfo {
    const char* title;
    const char* sortExpression; // nullptr: the column does not sort
};

const ColumnInfo kColumnInfo[kReoccurColumnCount] = {
    {QT_TRANSLATE_NOOP("Reoccur", "Next Date"), "Reoccur.NextDate"},
    {QT_TRANSLATE_NOOP("Reoccur", "Repeat"), "Reoccur.Repeat"},
    {QT_TRANSLATE_NOOP("Reoccur", "Days Before"), "Reoccur.DaysBefore"},
    {QT_TRANSLATE_NOOP("Reoccur", "File Name"), "File.FileName"},
    {QT_TRANSLATE_NOOP("Reoccur", "Pay Type"), "PayType.PayType"},
    {QT_TRANSLATE_NOOP("Reoccur", "Payee"), "Payee.Payee"},
    {QT_TRANSLATE_NOOP("Reoccur", "Memo"), "Memo.Memo"},
    {QT_TRANSLATE_NOOP("Reoccur", "Category"), nullptr},
    {QT_TRANSLATE_NOOP("Reoccur", "Subcategory"), nullptr},
    {QT_TRANSLATE_NOOP("Reoccur", "Amount"), "Reoccur.Amount"},
};

const ColumnInfo& info(ReoccurColumn column) {
    return kColumnInfo[static_cast<int>(column)];
}

} // namespace

std::optional<ReoccurRecord> loadReoccur(db::Database& db, const QString& reoccurId) {
    db::Statement st(db, QStringLiteral("SELECT %1 FROM reoccur WHERE ReoccurID = :id").arg(kColumns));
    st.bind(":id", reoccurId);
    if (!st.step()) {
        return std::nullopt;
    }
    ReoccurRecord r;
    r.reoccurId = st.text(0);
    r.userId = st.text(1);
    r.fileId = st.text(2);
    r.nextDate = st.date(3);
    r.repeat = st.text(4);
    r.payTypeId = st.text(5);
    r.payeeId = st.text(6);
    r.memoId = st.text(7);
    r.amount = moneyColumn(st, 8);
    r.expense = st.boolean(9);
    r.daysBefore = st.isNull(10) ? std::nullopt : std::optional<qint64>(st.int64(10));
    r.cleared = st.boolean(11).value_or(false);
    r.categoryId = st.text(12);
    r.subcategoryId = st.text(13);
    r.tax = st.boolean(14).value_or(false);
    return r;
}

void insertReoccur(db::Database& db, const ReoccurRecord& row) {
    db::Statement st(db, QStringLiteral("INSERT INTO reoccur (%1) VALUES (%2)").arg(kColumns, kValues));
    bindAll(st, row);
    st.run();
}

void updateReoccur(db::Database& db, const ReoccurRecord& row) {
    QStringList sets;
    const QStringList columns = kColumns.split(QStringLiteral(", "));
    const QStringList values = kValues.split(QStringLiteral(", "));
    for (int i = 1; i < columns.size(); ++i) {
        sets << columns[i] + QStringLiteral(" = ") + values[i];
    }
    db::Statement st(db, QStringLiteral("UPDATE reoccur SET %1 WHERE ReoccurID = :ReoccurID")
                             .arg(sets.join(QStringLiteral(", "))));
    bindAll(st, row);
    st.run();
}

void deleteReoccur(db::Database& db, const QString& reoccurId) {
    db::Statement st(db, QStringLiteral("DELETE FROM reoccur WHERE ReoccurID = :id"));
    st.bind(":id", reoccurId);
    st.run();
}

QString reoccurColumnTitle(ReoccurColumn column) {
    return QCoreApplication::translate("Reoccur", info(column).title);
}

QString ReoccurOrder::orderByLine() const {
    const char* expression = info(column).sortExpression;
    return QStringLiteral("ORDER BY %1 %2")
        .arg(QLatin1String(expression ? expression : "Reoccur.NextDate"),
             ascending ? QStringLiteral("ASC") : QStringLiteral("DESC"));
}

std::optional<ReoccurOrder> ReoccurOrder::afterTitleClick(ReoccurColumn clicked) const {
    if (!info(clicked).sortExpression) {
        return std::nullopt;
    }
    return ReoccurOrder{clicked, !(column == clicked && ascending)};
}

std::vector<ReoccurListRow> reoccurList(db::Database& db, const QString& userId, const ReoccurOrder& order) {
    // Names are joined when present; a template shows only with the file it posts into.
    const QStringList lines = {
        QStringLiteral("SELECT Reoccur.ReoccurID, Reoccur.NextDate, Paytype.PayType,"),
        QStringLiteral("Payee.Payee, Memo.Memo, Category.Category, Subcategory.Subcategory,"),
        QStringLiteral("Reoccur.Amount, Reoccur.Expense, Reoccur.Repeat, Reoccur.DaysBefore, File.FileName"),
        QStringLiteral("FROM Reoccur LEFT OUTER JOIN PayType ON (Reoccur.PayTypeID = Paytype.PayTypeID)"),
        QStringLiteral("LEFT OUTER JOIN Payee ON (Payee.PayeeID = Reoccur.PayeeID)"),
        QStringLiteral("LEFT OUTER JOIN Memo ON (Memo.MemoID = Reoccur.MemoID)"),
        QStringLiteral("LEFT OUTER JOIN Category ON (Category.CategoryID = Reoccur.CategoryID)"),
        QStringLiteral("LEFT OUTER JOIN Subcategory ON (Subcategory.SubcategoryID = Reoccur.SubcategoryID)"),
        QStringLiteral("JOIN \"File\" AS File ON (File.FileID = Reoccur.FileID)"),
        QStringLiteral("WHERE Reoccur.UserID = :UserID"),
        QStringLiteral("GROUP BY Reoccur.ReoccurID"),
        order.orderByLine(),
    };
    db::Statement st(db, lines.join(QLatin1Char('\n')));
    st.bind(":UserID", userId);
    std::vector<ReoccurListRow> rows;
    while (st.step()) {
        ReoccurListRow r;
        r.reoccurId = st.text(0);
        r.nextDate = st.date(1);
        r.payType = st.text(2);
        r.payee = st.text(3);
        r.memo = st.text(4);
        r.category = st.text(5);
        r.subcategory = st.text(6);
        r.amount = moneyColumn(st, 7);
        r.expense = st.boolean(8).value_or(false);
        r.repeat = st.text(9);
        r.daysBefore = st.isNull(10) ? std::nullopt : std::optional<qint64>(st.int64(10));
        r.fileName = st.text(11);
        rows.push_back(r);
    }
    return rows;
}

} // namespace tv
