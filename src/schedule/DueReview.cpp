#include "schedule/DueReview.h"

#include "entry/Transaction.h"
#include "ledger/RecordId.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "platform/prompt/Prompter.h"

#include <QCoreApplication>
#include <QHash>

namespace tv {

namespace {

const QString kCreate = QStringLiteral(
    "CREATE TABLE Memory.duememory (DueID TEXT PRIMARY KEY, \"Select\" INTEGER, DueDate TEXT, "
    "Paytype TEXT, Payee TEXT, Memo TEXT, Amount INTEGER, Expense INTEGER, FileName TEXT, FileID TEXT, "
    "Reviewed INTEGER, PayeeID TEXT, MemoID TEXT, PaytypeID TEXT, Cleared INTEGER, CategoryID TEXT, "
    "SubcategoryID TEXT, Category TEXT, Subcategory TEXT, Tax INTEGER)");

// The file's due rows with their names, every one unticked.
const QString kFill = QStringLiteral(
    "INSERT INTO Memory.duememory (DueID, \"Select\", DueDate, Paytype, Payee, Memo, Category, "
    "Subcategory, Cleared, Amount, Expense, FileName, FileID, Reviewed, Tax, PayeeID, MemoID, PaytypeID, "
    "CategoryID, SubcategoryID)\n"
    "SELECT Due.DueID, 0, Due.DueDate, Paytype.PayType, Payee.Payee, Memo.Memo, Category.Category, "
    "Subcategory.Subcategory, Due.Cleared, Due.Amount, Due.Expense, File.FileName, Due.FileID, "
    "Due.Reviewed, Due.Tax, Due.PayeeID, Due.MemoID, Due.PayTypeID, Due.CategoryID, Due.SubcategoryID\n"
    "FROM Due LEFT OUTER JOIN PayType ON (Due.PayTypeID = Paytype.PayTypeID)\n"
    "LEFT OUTER JOIN Payee ON (Payee.PayeeID = Due.PayeeID)\n"
    "LEFT OUTER JOIN Memo ON (Memo.MemoID = Due.MemoID)\n"
    "LEFT OUTER JOIN Category ON (Category.CategoryID = Due.CategoryID)\n"
    "LEFT OUTER JOIN Subcategory ON (Subcategory.SubcategoryID = Due.SubcategoryID)\n"
    "LEFT OUTER JOIN \"File\" AS File ON (File.FileID = Due.FileID)\n"
    "WHERE Due.UserID = :UserID AND Due.FileID = :FileID\n"
    "GROUP BY Due.DueID");

QString viewCondition(DueView view) {
    switch (view) {
    case DueView::Unreviewed:
        return QStringLiteral("Reviewed IS NOT 1");
    case DueView::Reviewed:
        return QStringLiteral("Reviewed = 1");
    case DueView::All:
        break;
    }
    return QStringLiteral("1 = 1");
}

const QString kOrder = QStringLiteral(" ORDER BY DueDate, DueID COLLATE TVID");

void runWithId(db::Database& db, const QString& sql, const QString& id) {
    db::Statement st(db, sql);
    st.bind(":id", id);
    st.run();
}

} // namespace

DueReview::DueReview(db::Database& db, PostingScope scope) : db_(db), scope_(std::move(scope)) {
    db_.exec(QStringLiteral("DROP TABLE IF EXISTS Memory.duememory"));
    db_.exec(kCreate);
    db_.exec(QStringLiteral("CREATE INDEX Memory.DueDateIdx ON duememory (DueDate)"));
    db::Statement fill(db_, kFill);
    fill.bind(":UserID", scope_.userId);
    fill.bind(":FileID", scope_.fileId);
    fill.run();
}

DueReview::~DueReview() {
    db_.tryExec(QStringLiteral("DROP TABLE IF EXISTS Memory.duememory"));
}

std::vector<DueRow> DueReview::rows(DueView view) const {
    db::Statement st(db_, QStringLiteral("SELECT DueID, \"Select\", DueDate, Paytype, Payee, Memo, Category, "
                                         "Subcategory, Amount, Expense, Reviewed FROM Memory.duememory "
                                         "WHERE ") +
                              viewCondition(view) + kOrder);
    std::vector<DueRow> rows;
    while (st.step()) {
        DueRow r;
        r.dueId = st.text(0);
        r.selected = st.boolean(1).value_or(false);
        r.dueDate = st.date(2);
        r.payType = st.text(3);
        r.payee = st.text(4);
        r.memo = st.text(5);
        r.category = st.text(6);
        r.subcategory = st.text(7);
        r.amount = moneyColumn(st, 8);
        r.expense = st.boolean(9).value_or(false);
        r.reviewed = st.boolean(10).value_or(false);
        rows.push_back(r);
    }
    return rows;
}

void DueReview::setSelected(const QString& dueId, bool selected) {
    db::Statement st(db_, QStringLiteral("UPDATE Memory.duememory SET \"Select\" = :on WHERE DueID = :id"));
    st.bind(":on", selected);
    st.bind(":id", dueId);
    st.run();
}

void DueReview::setAllSelected(DueView view, bool selected) {
    db::Statement st(db_, QStringLiteral("UPDATE Memory.duememory SET \"Select\" = :on WHERE ") +
                              viewCondition(view));
    st.bind(":on", selected);
    st.run();
}

QStringList DueReview::selectedIds(DueView view) const {
    db::Statement st(db_, QStringLiteral("SELECT DueID FROM Memory.duememory WHERE \"Select\" = 1 AND ") +
                              viewCondition(view) + kOrder);
    QStringList ids;
    while (st.step()) {
        ids << st.text(0);
    }
    return ids;
}

bool DueReview::deleteSelected(DueView view, Prompter& prompter) {
    const QStringList ids = selectedIds(view);
    if (ids.isEmpty() ||
        !prompter.confirm(QCoreApplication::translate("DueReview", "Delete selected due items?"))) {
        return false;
    }
    // Rows ticked in another view are not deleted, so they keep their place and their tick.
    db::Transaction tx(db_);
    for (const QString& id : ids) {
        runWithId(db_, QStringLiteral("DELETE FROM due WHERE DueID = :id"), id);
        runWithId(db_, QStringLiteral("DELETE FROM Memory.duememory WHERE DueID = :id"), id);
    }
    tx.commit();
    return true;
}

std::vector<TransactionRecord> DueReview::tickedTransactions(const QDate& today) const {
    db::Statement st(db_, QStringLiteral("SELECT DueDate, PaytypeID, PayeeID, MemoID, CategoryID, "
                                         "SubcategoryID, Expense, Amount, Tax, Cleared "
                                         "FROM Memory.duememory WHERE \"Select\" = 1") +
                              kOrder);
    std::vector<TransactionRecord> rows;
    while (st.step()) {
        TransactionRecord r;
        r.fileId = scope_.fileId;
        r.transDate = st.date(0);
        r.payTypeId = st.text(1);
        r.payeeId = st.text(2);
        r.memoId = st.text(3);
        r.categoryId = st.text(4);
        r.subcategoryId = st.text(5);
        r.expense = st.boolean(6);
        r.amount = moneyColumn(st, 7).value_or(Money());
        r.tax = st.boolean(8).value_or(false);
        r.tag = true;
        r.print = false;
        if (st.boolean(9).value_or(false)) {
            r.clearDate = today;
        }
        rows.push_back(r);
    }
    return rows;
}

QStringList DueReview::close(const QDate& today, bool checkNoDate) {
    db::Transaction tx(db_);
    RecordIdBatch ids(db_);
    TransactionInserter inserter(db_);
    // Numbered one by one, so that each check counts the one entered before it.
    CheckNumbering numbers(db_, scope_.fileId, checkNoDate);
    QHash<QString, bool> numbered;
    QStringList entered;
    for (TransactionRecord& r : tickedTransactions(today)) {
        r.registerId = ids.next();
        auto known = numbered.constFind(r.payTypeId);
        if (known == numbered.cend()) {
            known = numbered.insert(r.payTypeId, isCheckOrVoid(payTypeName(db_, r.payTypeId)));
        }
        if (*known) {
            r.checkNo = numbers.take(r.transDate);
        }
        inserter.insert(r);
        entered << r.registerId;
    }
    db_.exec(QStringLiteral(
        "DELETE FROM due WHERE DueID IN (SELECT DueID FROM Memory.duememory WHERE \"Select\" = 1)"));
    db_.exec(QStringLiteral("UPDATE due SET Reviewed = 1 WHERE DueID IN (SELECT DueID FROM "
                            "Memory.duememory WHERE \"Select\" IS NOT 1 AND Reviewed IS NOT 1)"));
    ids.record();
    tx.commit();
    return entered;
}

QStringList enterAllDue(db::Database& db, const PostingScope& scope, const QDate& today, bool checkNoDate) {
    DueReview review(db, scope);
    review.setAllSelected(DueView::Unreviewed, true);
    return review.close(today, checkNoDate);
}

} // namespace tv
