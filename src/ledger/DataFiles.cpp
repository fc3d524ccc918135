/*
 * Creates, opens and seeds the data folder's database. `CreateDataFilesFromResources` makes a
 * private folder, creates each schema table not already present in one transaction, then seeds
 * only the tables it made, so running it over an existing database adds no duplicate rows.
 * `openDataFolder` opens an existing database, refuses a newer one before anything is written, and
 * resumes the record identifiers. `registerDataPresent` goes through `openDataFolder`, so it
 * performs the same checks.
 */
#include "ledger/DataFiles.h"

#include "ledger/Clock.h"
#include "ledger/DataVersion.h"
#include "ledger/Folders.h"
#include "ledger/RecordId.h"
#include "ledger/Schema.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tv {

namespace {

// 'Check' and 'Void' among these get their names as identifiers after insertion.
const char* const kPayTypes[] = {"Check", "Void", "Debit Card", "ATM", "Transfer", "Online", "Deposit"};
const char* const kCategories[] = {"Auto",     "Clothing",  "Dining", "Education", "Entertainment",
                                   "Gifts",    "Groceries", "Health", "Home",      "Insurance",
                                   "Interest", "Salary",    "Taxes",  "Travel",    "Utilities"};

// One statement is prepared and then reset and rebound for each name, and each row gets a fresh
// identifier from `NewRecordID`.
void insertNamed(db::Database& db, const QString& sql, const char* const* names, std::size_t count) {
    db::Statement st(db, sql);
    for (std::size_t i = 0; i < count; ++i) {
        st.reset();
        st.bind(":id", NewRecordID());
        st.bind(":name", QString::fromLatin1(names[i]));
        st.run();
    }
}

// The user row and the file row name each other, so both identifiers are made before either
// insert.
void seedUserAndFile(db::Database& db, const QString& userName) {
    const QString userId = NewRecordID();
    const QString fileId = NewRecordID();
    db::Statement user(
        db, QStringLiteral("INSERT INTO \"user\" (UserID, \"User\", FileID) VALUES (:id, :name, :file)"));
    user.bind(":id", userId);
    user.bind(":name", userName);
    user.bind(":file", fileId);
    user.run();
    db::Statement file(
        db, QStringLiteral("INSERT INTO \"file\" (FileID, UserID, FileName, FileDate, BeginBal, Balance) "
                           "VALUES (:id, :user, 'Checking', :date, 0, 0)"));
    file.bind(":id", fileId);
    file.bind(":user", userId);
    // Dated through `appClock`, so a test clock fixes the file's date.
    file.bind(":date", appClock().today());
    file.run();
}

} // namespace

bool registerDataPresent(const QString& dataFolder) {
    if (!QFileInfo::exists(databasePath(dataFolder))) {
        return false;
    }
    // The opened database is only borrowed for this check and is released when the expression
    // ends; a newer database throws here as well.
    return openDataFolder(dataFolder)->tableExists(QStringLiteral("register"));
}

std::unique_ptr<db::Database> openDataFolder(const QString& dataFolder) {
    auto db = std::make_unique<db::Database>(databasePath(dataFolder), db::Database::Mode::OpenExisting);
    // Before anything is written to it: a later version's layout is not ours to change.
    refuseNewerData(db->handle());
    // Identifiers handed out ahead of the clock before this start must not come again.
    recordIds().resume(*db);
    return db;
}

void seedNewTables(db::Database& db, const QStringList& created, const QString& firstUserName) {
    // User and file are seeded only when both were made in this run, because each row points to
    // the other.
    if (created.contains(QStringLiteral("user")) && created.contains(QStringLiteral("file"))) {
        seedUserAndFile(db, firstUserName);
    }
    if (created.contains(QStringLiteral("paytype"))) {
        insertNamed(db,
                    QStringLiteral("INSERT INTO paytype (PaytypeID, Paytype, \"Default\", Cleared) "
                                   "VALUES (:id, :name, 0, 0)"),
                    kPayTypes, std::size(kPayTypes));
        // Marks 'Check' as the default pay type; it matches on the name, so it works before the
        // identifiers change.
        db.exec(QStringLiteral("UPDATE paytype SET \"Default\" = 1 WHERE Paytype = 'Check'"));
        // The two pay types with behaviour are also known by their identifiers.
        db.exec(QStringLiteral("UPDATE paytype SET PaytypeID = Paytype WHERE Paytype IN ('Check', 'Void')"));
    }
    if (created.contains(QStringLiteral("category"))) {
        insertNamed(db, QStringLiteral("INSERT INTO category (CategoryID, Category) VALUES (:id, :name)"),
                    kCategories, std::size(kCategories));
    }
}

QString CreateDataFilesFromResources(const QString& dataFolder, const QString& firstUserName) {
    // Owner-only: the folder holds a person's accounts.
    if (!makePrivateFolder(dataFolder)) {
        return QCoreApplication::translate("DataFiles", "Cannot create the folder %1")
            .arg(QDir::toNativeSeparators(dataFolder));
    }
    try {
        db::Database db(databasePath(dataFolder), db::Database::Mode::Create);
        db::Transaction tx(db);
        QStringList created;
        // Tables that already exist are left alone and are not reseeded.
        for (const auto& t : schema::tables()) {
            const QString name = QString::fromLatin1(t.name);
            if (!db.tableExists(name)) {
                schema::createTable(db, t);
                created << name;
            }
        }
        seedNewTables(db, created, firstUserName);
        // The commit comes after seeding, so the tables and their starting rows are kept or lost
        // together; a DbError becomes the returned message.
        tx.commit();
    } catch (const db::DbError& e) {
        return e.message();
    }
    // An empty text means success.
    return {};
}

} // namespace tv
