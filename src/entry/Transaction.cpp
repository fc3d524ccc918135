/*
 * Loads, inserts and updates rows of the register table through one shared column list, and
 * answers the lookups the transaction dialog needs. kColumns fixes the column positions for
 * loadTransaction and the SET list for updateTransaction; bindAll binds by name for both writes.
 * CheckNumbering reads the last check number of a file once and then hands out numbers, and
 * NextCheckNo is a single take from it. The remaining functions read pay types, sum a
 * transaction's splits, and keep the per-user payee memory in the lookup table.
 */
#include "entry/Transaction.h"

#include "ledger/RecordId.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"

namespace tv {

namespace {

// loadTransaction reads by these positions, and updateTransaction splits this text on ", " and
// skips the first entry, so RegisterID must stay first and the separator unchanged.
const QString kColumns =
    QStringLiteral("RegisterID, FileID, PayTypeID, PayeeID, MemoID, TransDate, TransTime, CheckNo, Amount, "
                   "ClearDate, ClearTime, "
                   "Expense, Tag, Print, Note1, Note2, Note3, Tax, CategoryID, SubcategoryID");
// Each placeholder is its column name with a colon, in the same order as kColumns, so that the
// INSERT pairs them.
const QString kValues = QStringLiteral(
    ":RegisterID, :FileID, :PayTypeID, :PayeeID, :MemoID, :TransDate, :TransTime, :CheckNo, :Amount, "
    ":ClearDate, "
    ":ClearTime, :Expense, :Tag, :Print, :Note1, :Note2, :Note3, :Tax, :CategoryID, :SubcategoryID");

void bindAll(db::Statement& st, const TransactionRecord& r) {
    st.bind(":RegisterID", r.registerId);
    st.bind(":FileID", r.fileId);
    st.bind(":PayTypeID", r.payTypeId);
    st.bind(":PayeeID", r.payeeId);
    st.bind(":MemoID", r.memoId);
    st.bind(":TransDate", r.transDate);
    st.bind(":TransTime", r.transTime);
    st.bind(":CheckNo", r.checkNo);
    st.bind(":Amount", r.amount);
    st.bind(":ClearDate", r.clearDate);
    st.bind(":ClearTime", r.clearTime);
    st.bind(":Expense", r.expense);
    st.bind(":Tag", r.tag);
    st.bind(":Print", r.print);
    st.bind(":Note1", r.note1);
    st.bind(":Note2", r.note2);
    st.bind(":Note3", r.note3);
    st.bind(":Tax", r.tax);
    st.bind(":CategoryID", r.categoryId);
    st.bind(":SubcategoryID", r.subcategoryId);
}

} // namespace

std::optional<TransactionRecord> loadTransaction(db::Database& db, const QString& registerId) {
    db::Statement st(db, QStringLiteral("SELECT %1 FROM register WHERE RegisterID = :id").arg(kColumns));
    st.bind(":id", registerId);
    if (!st.step()) {
        return std::nullopt;
    }
    TransactionRecord r;
    r.registerId = st.text(0);
    r.fileId = st.text(1);
    r.payTypeId = st.text(2);
    r.payeeId = st.text(3);
    r.memoId = st.text(4);
    r.transDate = st.date(5);
    r.transTime = st.time(6);
    // A null check number stays empty. Expense and Tag below keep null as empty too, while Print
    // and Tax read null as false.
    r.checkNo = st.isNull(7) ? std::nullopt : std::optional<qint64>(st.int64(7));
    r.amount = moneyColumn(st, 8);
    r.clearDate = st.date(9);
    r.clearTime = st.time(10);
    r.expense = st.boolean(11);
    r.tag = st.boolean(12);
    r.print = st.boolean(13).value_or(false);
    r.note1 = st.text(14);
    r.note2 = st.text(15);
    r.note3 = st.text(16);
    r.tax = st.boolean(17).value_or(false);
    r.categoryId = st.text(18);
    r.subcategoryId = st.text(19);
    return r;
}

void insertTransaction(db::Database& db, const TransactionRecord& row) {
    TransactionInserter(db).insert(row);
}

// The statement is prepared once, and each insert only rebinds and runs it.
TransactionInserter::TransactionInserter(db::Database& db)
    : st_(std::make_unique<db::Statement>(
          db, QStringLiteral("INSERT INTO register (%1) VALUES (%2)").arg(kColumns, kValues))) {}

TransactionInserter::~TransactionInserter() = default;

void TransactionInserter::insert(const TransactionRecord& row) {
    // Resetting first lets the statement run again for the next row.
    st_->reset();
    bindAll(*st_, row);
    st_->run();
}

// Builds "FileID = :FileID, PayTypeID = :PayTypeID, …" from every column but RegisterID; bindAll
// still binds :RegisterID, which the WHERE clause uses.
void updateTransaction(db::Database& db, const TransactionRecord& row) {
    QStringList sets;
    const QStringList columns = kColumns.split(QStringLiteral(", "));
    for (const QString& c : columns.mid(1)) {
        sets << c + QStringLiteral(" = :") + c;
    }
    db::Statement st(db, QStringLiteral("UPDATE register SET %1 WHERE RegisterID = :RegisterID")
                             .arg(sets.join(QStringLiteral(", "))));
    bindAll(st, row);
    st.run();
}

qint64 NextCheckNo(db::Database& db, const QString& fileId, bool byDate) {
    // An invalid date never counts as a later entry, so this returns one more than the last
    // number, or 1 when the file has none.
    return CheckNumbering(db, fileId, byDate).take(QDate());
}

CheckNumbering::CheckNumbering(db::Database& db, const QString& fileId, bool byDate) : byDate_(byDate) {
    // By date, the last number is taken from the newest dated row with a number. Otherwise max()
    // gives one row even for an empty file, and its null value leaves last_ at 0.
    db::Statement st(
        db, byDate ? QStringLiteral("SELECT CheckNo, TransDate FROM register WHERE FileID = :f AND "
                                    "CheckNo IS NOT NULL ORDER BY TransDate DESC, CheckNo DESC LIMIT 1")
                   : QStringLiteral("SELECT max(CheckNo), NULL FROM register WHERE FileID = :f"));
    st.bind(":f", fileId);
    if (st.step() && !st.isNull(0)) {
        last_ = st.int64(0);
        lastDate_ = st.date(1);
    }
}

qint64 CheckNumbering::take(const QDate& transDate) {
    // Example by date: the last number is 105 on day 10. take(day 8) returns 106 but keeps 105 as
    // the last, because a row on day 8 sorts after it. A following take(day 12) then returns 106
    // and counts.
    const qint64 number = last_ + 1;
    // By date, the number counts only when its row comes first in (TransDate DESC, CheckNo DESC);
    // a row without a date comes last, as an invalid date compares below every other.
    const bool counts = !byDate_ || !lastDate_ || transDate >= *lastDate_;
    if (counts) {
        last_ = number;
        lastDate_ = transDate;
    }
    return number;
}

// Rows marked Default sort first and a null mark counts as unmarked, then by name. With no pay
// types the result is empty.
QString defaultPayTypeId(db::Database& db) {
    db::Statement st(db, QStringLiteral("SELECT PaytypeID FROM paytype ORDER BY ifnull(\"Default\", 0) DESC, "
                                        "Paytype COLLATE UNOCASE LIMIT 1"));
    return st.step() ? st.text(0) : QString();
}

QString payTypeName(db::Database& db, const QString& payTypeId) {
    if (payTypeId.isEmpty()) {
        return {};
    }
    db::Statement st(db, QStringLiteral("SELECT Paytype FROM paytype WHERE PaytypeID = :id"));
    st.bind(":id", payTypeId);
    return st.step() ? st.text(0) : QString();
}

bool isCheckOrVoid(const QString& name) {
    // The comparison is exact and case-sensitive.
    return name == QLatin1String("Check") || name == QLatin1String("Void");
}

// count(*) tells a transaction without splits (empty result) from one whose splits sum to zero.
std::optional<Money> splitTotal(db::Database& db, const QString& registerId) {
    db::Statement st(
        db, QStringLiteral("SELECT count(*), ifnull(sum(Amount), 0) FROM split WHERE RegisterID = :id"));
    st.bind(":id", registerId);
    if (!st.step() || st.int64(0) == 0) {
        return std::nullopt;
    }
    return Money::fromRaw(st.int64(1));
}

// When several memory rows exist for one user and payee, the one with the lowest LookupID is used.
std::optional<PayeeMemory> findPayeeMemory(db::Database& db, const QString& userId, const QString& payeeId) {
    db::Statement st(db,
                     QStringLiteral("SELECT LookupID, MemoID, Amount FROM lookup WHERE UserID = :user AND "
                                    "PayeeID = :payee ORDER BY LookupID LIMIT 1"));
    st.bind(":user", userId);
    st.bind(":payee", payeeId);
    if (!st.step()) {
        return std::nullopt;
    }
    return PayeeMemory{st.text(0), st.text(1), moneyColumn(st, 2)};
}

void storePayeeMemory(db::Database& db, const QString& userId, const QString& payeeId, const QString& memoId,
                      const std::optional<Money>& amount, bool autofillMemo, bool autofillAmount) {
    if (const auto memory = findPayeeMemory(db, userId, payeeId)) {
        // An existing row with both switches off is left as it is.
        if (!autofillMemo && !autofillAmount) {
            return;
        }
        // Each CASE keeps the stored column when its switch is off, so only the allowed field
        // changes.
        db::Statement st(
            db, QStringLiteral("UPDATE lookup SET MemoID = CASE WHEN :setMemo THEN :memo ELSE MemoID END, "
                               "Amount = CASE WHEN :setAmount THEN :amount ELSE Amount END "
                               "WHERE LookupID = :id"));
        st.bind(":setMemo", autofillMemo);
        st.bind(":memo", memoId);
        st.bind(":setAmount", autofillAmount);
        st.bind(":amount", amount);
        st.bind(":id", memory->lookupId);
        st.run();
        return;
    }
    // A new row gets the memo and amount whichever switches are on.
    db::Statement st(db, QStringLiteral("INSERT INTO lookup (LookupID, UserID, PayeeID, MemoID, Amount) "
                                        "VALUES (:id, :user, :payee, :memo, :amount)"));
    st.bind(":id", NewRecordID());
    st.bind(":user", userId);
    st.bind(":payee", payeeId);
    st.bind(":memo", memoId);
    st.bind(":amount", amount);
    st.run();
}

// The first SELECT matches the identifier 'Check', the second the name 'Check', and only the first
// row returned is used; the result is empty when neither exists.
QString checkPayTypeId(db::Database& db) {
    db::Statement st(
        db, QStringLiteral("SELECT PaytypeID FROM paytype WHERE PaytypeID = 'Check' "
                           "UNION ALL SELECT PaytypeID FROM paytype WHERE Paytype = 'Check' LIMIT 1"));
    return st.step() ? st.text(0) : QString();
}

} // namespace tv
