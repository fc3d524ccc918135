#include "accounts/Files.h"

#include "ledger/AddedTables.h"
#include "ledger/Clock.h"
#include "ledger/Startup.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

#include <QCoreApplication>

namespace tv {

QString duplicateFileNameText() {
    return QCoreApplication::translate("CheckbookFiles",
                                       "File Name already exists. Use a different File Name.");
}

std::optional<QString> CheckbookFiles::prepare(FileRecord& file, const Clock& clock) const {
    if (file.fileName.trimmed().isEmpty()) {
        file.fileName = untitledFileName();
    }
    if (!file.fileDate.isValid()) {
        file.fileDate = clock.today();
    }
    file.userId = userId_;
    db::Statement st(
        db_, QStringLiteral("SELECT 1 FROM \"File\"\nWHERE FileID <> :FileID\nAND FileName = :FileName\n"
                            "AND UserID = :UserID"));
    st.bind(":FileID", file.fileId.isEmpty() ? QStringLiteral("-") : file.fileId);
    st.bind(":FileName", file.fileName);
    st.bind(":UserID", userId_);
    if (st.step()) {
        return duplicateFileNameText();
    }
    return std::nullopt;
}

void CheckbookFiles::save(FileRecord& file) const {
    file.userId = userId_;
    if (file.fileId.isEmpty()) {
        insertFile(db_, file);
        return;
    }
    db::Statement st(
        db_, QStringLiteral("UPDATE \"file\" SET FileName = :name, FileDate = :date, BeginBal = :begin "
                            "WHERE FileID = :id"));
    st.bind(":name", file.fileName);
    st.bind(":date", file.fileDate);
    st.bind(":begin", file.beginBal);
    st.bind(":id", file.fileId);
    st.run();
}

void CheckbookFiles::remove(const QString& fileId) const {
    db::Transaction tx(db_);
    for (const char* sql :
         {"DELETE FROM Split WHERE RegisterID IN (SELECT RegisterID FROM Register WHERE FileID = :id)",
          "DELETE FROM REGISTER WHERE REGISTER.FileID = :id", "DELETE FROM DUE WHERE DUE.FileID = :id",
          "DELETE FROM REOCCUR WHERE REOCCUR.FileID = :id", "DELETE FROM \"file\" WHERE FileID = :id"}) {
        db::Statement st(db_, QString::fromLatin1(sql));
        st.bind(":id", fileId);
        st.run();
    }
    for (const AddedTable& t : addedTables()) {
        const QString name = QString::fromLatin1(t.name);
        if (QLatin1String(t.belongsTo) == QLatin1String("file") && db_.tableExists(name)) {
            db::Statement st(db_, QStringLiteral("DELETE FROM %1 WHERE FileID = :id").arg(name));
            st.bind(":id", fileId);
            st.run();
        }
    }
    tx.commit();
}

namespace {

QString tooLarge(const FileRecord& f) {
    return QCoreApplication::translate("CheckbookFiles",
                                       "The balance of the file '%1' is too large to be held.")
        .arg(f.fileName);
}

} // namespace

std::vector<FileRecord> CheckbookFiles::computeBalances() const {
    std::vector<FileRecord> files = filesOfUser(db_, userId_);
    // The register's own balance: every row counts, deposits without a pay type and void incomes
    // included; only a void expense changes nothing.
    db::Statement sum(db_,
                      QStringLiteral("SELECT ifnull(sum(CASE WHEN ifnull(Register.Expense, 0) = 0 THEN "
                                     "Register.Amount WHEN Paytype.PayType IS 'Void' THEN 0 "
                                     "ELSE -Register.Amount END), 0) FROM Register\n"
                                     "LEFT OUTER JOIN Paytype ON (Paytype.PayTypeID = Register.PayTypeID)\n"
                                     "WHERE (Register.FileID = :FileID)"));
    db::Statement store(db_, QStringLiteral("UPDATE \"file\" SET Balance = :b WHERE FileID = :id"));
    db::Transaction tx(db_);
    for (FileRecord& f : files) {
        try {
            sum.reset();
            sum.bind(":FileID", f.fileId);
            sum.step();
            f.balance = f.beginBal + Money::fromRaw(sum.int64(0));
        } catch (const MoneyOverflow&) {
            throw MoneyOverflow(tooLarge(f));
        } catch (const db::DbError& e) {
            if (!e.message().contains(QStringLiteral("integer overflow"))) {
                throw;
            }
            throw MoneyOverflow(tooLarge(f));
        }
        store.reset();
        store.bind(":b", f.balance);
        store.bind(":id", f.fileId);
        store.run();
    }
    tx.commit();
    return files;
}

} // namespace tv
