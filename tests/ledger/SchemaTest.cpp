/*
 * Checks the schema description against what SQLite builds from it: table order, column order,
 * declared indexes and each table's stored version. It then opens a newly created data folder, and
 * a database whose indexes came from an earlier version, with SQLite alone, where only the plain
 * engine's collations exist, and requires a passing integrity check and every index usable. It
 * also checks owner-only modes on the data folder and database file.
 */
#include "ledger/Schema.h"
#include "ledger/DataFiles.h"
#include "ledger/Folders.h"
#include "ledger/Upgrade.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/db/UserVersion.h"

#include "support/TestFolder.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

using namespace tv;

namespace {

QStringList columnsOf(db::Database& db, const QString& table) {
    db::Statement st(db, QStringLiteral("SELECT name FROM pragma_table_info(:t) ORDER BY cid"));
    st.bind(":t", table);
    QStringList out;
    while (st.step()) {
        out << st.text(0);
    }
    return out;
}

QStringList fieldsOf(const schema::Table& t) {
    QStringList out;
    for (const auto& f : t.fields) {
        out << QString::fromLatin1(f.name);
    }
    return out;
}

QStringList indexesOf(db::Database& db, const QString& table) {
    // Rows with sql NULL are indexes SQLite makes itself for constraints, so only indexes written
    // in the schema are counted.
    db::Statement st(db, QStringLiteral("SELECT name FROM sqlite_master WHERE type='index' AND tbl_name=:t "
                                        "AND sql IS NOT NULL ORDER BY name"));
    st.bind(":t", table);
    QStringList out;
    while (st.step()) {
        out << st.text(0);
    }
    return out;
}

} // namespace

TEST(Schema, FourteenTablesInTheirListedOrder) {
    EXPECT_EQ(schema::tableNames(),
              (QStringList{"category", "check", "checkupdate", "due", "file", "lookup", "memo", "payee",
                           "paytype", "register", "reoccur", "split", "subcategory", "user"}));
}

TEST(Schema, CreatesEveryFieldIndexAndVersion) {
    auto db = db::Database::openInMemory();
    for (const auto& t : schema::tables()) {
        schema::createTable(*db, t);
    }
    for (const auto& t : schema::tables()) {
        const QString name = QString::fromLatin1(t.name);
        EXPECT_EQ(columnsOf(*db, name), fieldsOf(t)) << t.name;
        EXPECT_EQ(indexesOf(*db, name).size(), t.indexes.size()) << t.name;
        const auto v = db::readUserVersion(*db, name);
        ASSERT_TRUE(v.has_value());
        // register expects minor 8, payee and memo 9 and every other table 6, all under major 4.
        const int minor = name == QLatin1String("register")                                   ? 8
                          : (name == QLatin1String("payee") || name == QLatin1String("memo")) ? 9
                                                                                              : 6;
        EXPECT_EQ(*v, (db::UserVersion{4, minor})) << t.name;
    }
    EXPECT_EQ(columnsOf(*db, QStringLiteral("register")).size(), 24);
}

namespace {

// What a standard tool sees: SQLite with none of our collations or functions registered.
void checkWithPlainSqlite(const QString& path) {
    sqlite3* raw = nullptr;
    // Opened read-only through the C API, so none of db::Database's collations or functions exist
    // on this handle.
    ASSERT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    // Returns the first column of each row, or an "error: " line with SQLite's message when
    // preparing or stepping fails, so faults become values the expectations can print.
    const auto all = [raw](const QString& sql) {
        sqlite3_stmt* st = nullptr;
        QStringList rows;
        if (sqlite3_prepare_v2(raw, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) {
            return QStringList{QStringLiteral("error: ") + QString::fromUtf8(sqlite3_errmsg(raw))};
        }
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            rows << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        }
        if (rc != SQLITE_DONE) {
            rows << QStringLiteral("error: ") + QString::fromUtf8(sqlite3_errmsg(raw));
        }
        sqlite3_finalize(st);
        return rows;
    };
    // integrity_check returns the single row "ok" when it finds nothing wrong.
    EXPECT_EQ(all(QStringLiteral("PRAGMA integrity_check")), QStringList{QStringLiteral("ok")});
    const QStringList indexes =
        all(QStringLiteral("SELECT tbl_name || '|' || name FROM sqlite_master WHERE type = 'index'"));
    EXPECT_FALSE(indexes.isEmpty());
    for (const QString& index : indexes) {
        const QStringList parts = index.split(QLatin1Char('|'));
        // INDEXED BY makes the count use that index or fail, so an index plain SQLite cannot use
        // shows up as an error line.
        const QStringList rows =
            all(QStringLiteral("SELECT count(*) FROM \"%1\" INDEXED BY \"%2\"").arg(parts[0], parts[1]));
        EXPECT_FALSE(rows.join(QString()).startsWith(QStringLiteral("error")))
            << rows.join(QString()).toStdString();
    }
    sqlite3_close(raw);
}

} // namespace

TEST(Schema, StandardToolsCheckAndReadANewDatabase) {
    test::TestFolder folder;
    const QString data = folder.path() + QStringLiteral("/data");
    // An empty QString from CreateDataFilesFromResources means success.
    ASSERT_EQ(CreateDataFilesFromResources(data, QStringLiteral("Ann")), QString());
    checkWithPlainSqlite(databasePath(data));
    // A person's accounts are theirs alone.
    const auto mode = [](const QString& p) {
        struct stat st {};
        // Permission bits of a path, or -1 when stat fails.
        return ::stat(QFile::encodeName(p).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
    };
    // 0700 and 0600 leave reading, writing and, for the folder, entering to the owner.
    EXPECT_EQ(mode(data), 0700);
    EXPECT_EQ(mode(databasePath(data)), 0600);
}

TEST(Schema, IndexesOfEarlierVersionsAreConvertedForStandardTools) {
    test::TestFolder folder;
    const QString path = folder.file(QStringLiteral("tessavorn.db"));
    {
        db::Database db(path, db::Database::Mode::Create);
        // Builds three tables as an earlier version would: indexes using UNOCASE in place of
        // NOCASE, with each table's version written.
        for (const char* name : {"payee", "memo", "user"}) {
            const auto& t = schema::table(QString::fromLatin1(name));
            db.exec(schema::createTableSql(t));
            for (const auto& i : t.indexes) {
                db.exec(schema::createIndexSql(t, i).replace(QStringLiteral("NOCASE"),
                                                             QStringLiteral("UNOCASE")));
            }
            db::writeUserVersion(db, QString::fromLatin1(name), t.version);
        }
        // A payee with a non-ASCII letter and one without put data in the indexes before the
        // upgrade converts them.
        db.exec(QStringLiteral("INSERT INTO payee (PayeeID, Payee) VALUES ('a', 'Émile'), ('b', 'zed')"));
        upgradeTables(db);
        db::Statement left(db,
                           QStringLiteral("SELECT count(*) FROM sqlite_master WHERE sql LIKE '%UNOCASE%'"));
        ASSERT_TRUE(left.step());
        // After upgradeTables no schema text names UNOCASE.
        EXPECT_EQ(left.int64(0), 0);
    }
    // The inner block has closed the Database before plain SQLite opens the file.
    checkWithPlainSqlite(path);
}
