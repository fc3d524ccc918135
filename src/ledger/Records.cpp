/*
 * Reads user and file rows into plain records and writes file rows and a user's current file, each
 * call preparing one statement, binding by name and stepping it. The two file readers and the
 * insert share one column list, so the column indexes in readFile follow the order of that list.
 */
#include "ledger/Records.h"

#include "ledger/RecordId.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"

namespace tv {

namespace {

// readFile reads these columns by position and insertFile names its parameters in the same order,
// so a change here must be matched in both.
const QString kFileColumns = QStringLiteral("FileID, UserID, FileName, FileDate, BeginBal, Balance");

// A balance for which moneyColumn gives no value reads as a default-built Money rather than
// failing the row.
FileRecord readFile(const db::Statement& st) {
    return {st.text(0),
            st.text(1),
            st.text(2),
            st.date(3),
            moneyColumn(st, 4).value_or(Money()),
            moneyColumn(st, 5).value_or(Money())};
}

UserRecord readUser(const db::Statement& st) {
    return {st.text(0), st.text(1), st.text(2), st.text(3)};
}

} // namespace

std::vector<UserRecord> allUsers(db::Database& db) {
    db::Statement st(db, QStringLiteral("SELECT UserID, \"User\", Password, FileID FROM \"user\" "
                                        "ORDER BY \"User\" COLLATE UNOCASE"));
    std::vector<UserRecord> users;
    while (st.step()) {
        users.push_back(readUser(st));
    }
    return users;
}

// Only the first row is read; an id that matches no row gives nullopt.
std::optional<UserRecord> userById(db::Database& db, const QString& userId) {
    db::Statement st(
        db, QStringLiteral("SELECT UserID, \"User\", Password, FileID FROM \"user\" WHERE UserID = :id"));
    st.bind(":id", userId);
    if (!st.step()) {
        return std::nullopt;
    }
    return readUser(st);
}

std::vector<FileRecord> filesOfUser(db::Database& db, const QString& userId) {
    db::Statement st(db, QStringLiteral("SELECT %1 FROM \"file\" WHERE UserID = :user "
                                        "ORDER BY UserID, FileName COLLATE UNOCASE")
                             .arg(kFileColumns));
    st.bind(":user", userId);
    std::vector<FileRecord> files;
    while (st.step()) {
        files.push_back(readFile(st));
    }
    return files;
}

std::optional<FileRecord> fileById(db::Database& db, const QString& fileId) {
    db::Statement st(db, QStringLiteral("SELECT %1 FROM \"file\" WHERE FileID = :id").arg(kFileColumns));
    st.bind(":id", fileId);
    if (!st.step()) {
        return std::nullopt;
    }
    return readFile(st);
}

// Whatever fileId the record held is replaced before binding, so after the call the caller's
// record carries the identifier that was stored.
void insertFile(db::Database& db, FileRecord& file) {
    file.fileId = NewRecordID();
    db::Statement st(db, QStringLiteral("INSERT INTO \"file\" (%1) VALUES "
                                        "(:FileID, :UserID, :FileName, :FileDate, :BeginBal, :Balance)")
                             .arg(kFileColumns));
    st.bind(":FileID", file.fileId);
    st.bind(":UserID", file.userId);
    st.bind(":FileName", file.fileName);
    st.bind(":FileDate", file.fileDate);
    st.bind(":BeginBal", file.beginBal);
    st.bind(":Balance", file.balance);
    st.run();
}

// An id that matches no user row changes nothing, because the UPDATE simply finds no row.
void storeUserFile(db::Database& db, const QString& userId, const QString& fileId) {
    db::Statement st(db, QStringLiteral("UPDATE \"user\" SET FileID = :file WHERE UserID = :user"));
    st.bind(":file", fileId);
    st.bind(":user", userId);
    st.run();
}

} // namespace tv
