/*
 * Runs the ledger repair commands against the fixture's database: FixIndexes brings tables to the
 * current layout and version, FixLookup rebuilds the payee memory, UpdatePrimaryKeys renumbers
 * keys while keeping references intact, and two SmallCommands change the main program's settings.
 * The fixture's helpers insert rows with bound statements and read single values or columns back.
 * Commands that need a backup get their folder from the scripted prompter, or an empty optional to
 * cancel, queued before each run. Recorded prompt texts accumulate across the runs within a test.
 */
#include "UtilityFixture.h"

#include "ledger/AddedTables.h"
#include "ledger/Schema.h"
#include "platform/db/UserVersion.h"
#include "tessafix/FixIndexes.h"
#include "tessafix/FixLookup.h"
#include "tessafix/PrimaryKeys.h"
#include "tessafix/SmallCommands.h"

using namespace tv;
using namespace tv::tessafix;
using Kind = ScriptedPrompter::Kind;

namespace {

class FixesTest : public test::UtilityFixture {
protected:
    // These read the user row's FileID and UserID, so inserted transactions land in that user's
    // file.
    QString fileId() { return scalar(QStringLiteral("SELECT FileID FROM user")); }
    QString userId() { return scalar(QStringLiteral("SELECT UserID FROM user")); }
    void addPayee(const QString& id, const QString& name) {
        db::Statement st(db(), QStringLiteral("INSERT INTO payee (PayeeID, Payee) VALUES (:id, :name)"));
        st.bind(":id", id);
        st.bind(":name", name);
        st.run();
    }
    void addTransaction(const QString& id, const QString& file, const QString& payee, const QString& date,
                        qint64 amount) {
        // The pay type is looked up by the name ATM inside the insert, so the database needs a
        // paytype row with that name. Without one, the subquery yields nothing and PayTypeID is
        // stored as NULL.
        db::Statement st(db(),
                         QStringLiteral("INSERT INTO register (RegisterID, FileID, PayeeID, TransDate, "
                                        "Amount, PayTypeID) VALUES (:id, :file, :payee, :date, :amount, "
                                        "(SELECT PaytypeID FROM paytype WHERE Paytype = 'ATM'))"));
        st.bind(":id", id);
        st.bind(":file", file);
        st.bind(":payee", payee);
        st.bind(":date", date);
        st.bind(":amount", amount);
        st.run();
    }
    QString version(const QString& table) {
        const auto v = db::readUserVersion(db(), table);
        // Formats the stored version as major.minor, or an empty string when readUserVersion finds
        // none for the table.
        return v ? QStringLiteral("%1.%2").arg(v->major).arg(v->minor) : QString();
    }
};

// Tables as an older version left them: old column names, columns missing, an index lost.
TEST_F(FixesTest, FixIndexesBringsEveryTablePresentToTheLayoutAndVersion49) {
    // Recreates memo with the old second-line column and a row in it, to check that the value is
    // carried over into Description1.
    db().exec(QStringLiteral("DROP TABLE memo"));
    db().exec(QStringLiteral("CREATE TABLE memo (MemoID TEXT PRIMARY KEY NOT NULL, Memo TEXT, Memo2 TEXT, "
                             "Memo3 TEXT, Memo4 TEXT, Expense INTEGER)"));
    db().exec(QStringLiteral("INSERT INTO memo (MemoID, Memo, Memo2) VALUES ('m1', 'Rent', 'first line')"));
    // register gets the old quoted Select column instead of Tag and lacks most current columns.
    // The row marked 1 must come out with Tag set to 1.
    db().exec(QStringLiteral("DROP TABLE register"));
    db().exec(QStringLiteral("CREATE TABLE register (RegisterID TEXT PRIMARY KEY NOT NULL, FileID TEXT, "
                             "\"Select\" INTEGER, Amount INTEGER)"));
    db().exec(QStringLiteral("INSERT INTO register (RegisterID, \"Select\") VALUES ('r1', 1)"));
    // split is removed outright, and payee loses its index and is stamped 4.6. This covers a
    // missing table, a missing index and an old version in one run.
    db().exec(QStringLiteral("DROP TABLE split"));
    db().exec(QStringLiteral("DROP INDEX payee_PayeeIdx"));
    db::writeUserVersion(db(), QStringLiteral("payee"), {4, 6});

    FixIndexes::fix(db(), [this](int p) { progress.push_back(p); });

    // The fix makes fourteen progress reports ending at 100. The exact sequence is pinned, so
    // changing the number of steps or their spacing changes it.
    EXPECT_EQ(progress, (std::vector<int>{7, 14, 21, 28, 35, 42, 49, 57, 64, 71, 78, 85, 92, 100}));
    for (const QString& table : schema::tableNames()) {
        if (table != QLatin1String("split")) {
            EXPECT_EQ(version(table), QStringLiteral("4.9")) << qPrintable(table);
        }
    }
    EXPECT_FALSE(db().tableExists(QStringLiteral("split"))) << "a missing table is not made";
    EXPECT_EQ(scalar(QStringLiteral("SELECT Description1 FROM memo")), QStringLiteral("first line"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Tag FROM register")), QStringLiteral("1"));
    for (const char* c : {"Bank", "TransTime", "ClearTime", "IncomeCalc", "ExpenseCalc", "SubcategoryID"}) {
        EXPECT_TRUE(db().columnExists(QStringLiteral("register"), QString::fromLatin1(c))) << c;
    }
    // The rebuilt payee index must use case-insensitive collation, and the register date-time
    // index must exist.
    EXPECT_TRUE(scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'payee_PayeeIdx'"))
                    .contains(QStringLiteral("COLLATE NOCASE")));
    EXPECT_FALSE(scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'register_TransDateTime'"))
                     .isEmpty());
}

TEST_F(FixesTest, FixIndexesNeedsItsBackup) {
    // Three runs share one prompter. Declining the confirmation shows nothing more. Confirming but
    // cancelling the backup reports an error and leaves payee at 4.6. Confirming with a folder
    // upgrades payee to 4.9. Because texts accumulate across runs, last() picks out the finish
    // message.
    prompter.answer(false);
    FixIndexes(*session).run();
    EXPECT_TRUE(prompter.texts(Kind::Information).isEmpty());

    db::writeUserVersion(db(), QStringLiteral("payee"), {4, 6});
    prompter.answer(true).answer(std::optional<QString>());
    FixIndexes(*session).run();
    EXPECT_EQ(prompter.texts(Kind::Error),
              QStringList{QStringLiteral("Error creating backup! Backup required before adding indexes")});
    EXPECT_EQ(version(QStringLiteral("payee")), QStringLiteral("4.6"));

    prompter.answer(true).answer(backups.path());
    FixIndexes(*session).run();
    EXPECT_EQ(prompter.texts(Kind::Information).last(), QStringLiteral("Finished adding indexes."));
    EXPECT_EQ(version(QStringLiteral("payee")), QStringLiteral("4.9"));
}

// The payee memory comes from a payee's newest transaction in a file that is some user's
// last-opened one; payees with an empty name lose theirs.
TEST_F(FixesTest, FixLookupRefillsThePayeeMemory) {
    // Acme has two transactions in the user's file, so only the later one, amount 25000, may fill
    // its memory. Elsewhere's only transaction lies in fOther, which no user row names as its
    // file, so it gets none. Blank's existing lookup row must go.
    addPayee(QStringLiteral("pAcme"), QStringLiteral("Acme"));
    addPayee(QStringLiteral("pElsewhere"), QStringLiteral("Elsewhere"));
    addPayee(QStringLiteral("pBlank"), QString());
    db().exec(
        QStringLiteral("INSERT INTO file (FileID, UserID, FileName) VALUES ('fOther', 'nobody', 'Savings')"));
    addTransaction(QStringLiteral("zr1"), fileId(), QStringLiteral("pAcme"), QStringLiteral("2026-01-05"),
                   10000);
    addTransaction(QStringLiteral("zr2"), fileId(), QStringLiteral("pAcme"), QStringLiteral("2026-03-05"),
                   25000);
    addTransaction(QStringLiteral("zr3"), QStringLiteral("fOther"), QStringLiteral("pElsewhere"),
                   QStringLiteral("2026-03-05"), 500);
    db().exec(QStringLiteral("INSERT INTO lookup (LookupID, PayeeID, Amount) VALUES ('l1', 'pBlank', 1)"));

    prompter.answer(backups.path());
    FixLookup(*session).run();

    EXPECT_EQ(prompter.texts(Kind::Error), QStringList());
    EXPECT_EQ(prompter.texts(Kind::Information),
              QStringList{QStringLiteral("Finished fixing table indexes.")});
    EXPECT_EQ(column(QStringLiteral("SELECT PayeeID || ' ' || Amount || ' ' || UserID FROM lookup")),
              QStringList{QStringLiteral("pAcme 25000 ") + userId()});
    EXPECT_EQ(version(QStringLiteral("lookup")), QStringLiteral("4.9"));
    // The marks must appear as one unbroken run, in this order, somewhere in the reports.
    // std::search allows other reports before and after them.
    const std::vector<int> marks{16, 32, 48, 64, 85, 100};
    EXPECT_TRUE(std::search(progress.begin(), progress.end(), marks.begin(), marks.end()) != progress.end());
    EXPECT_EQ(progress.back(), 100);
}

TEST_F(FixesTest, FixLookupStopsAtATableItCannotRepair) {
    // Replacing the payee table with a view of the same name gives FixLookup a payee it cannot
    // repair. It reports the named error and stops without its finish message.
    db().exec(QStringLiteral("DROP TABLE payee"));
    db().exec(QStringLiteral("CREATE VIEW payee AS SELECT 'p' AS PayeeID, 'Acme' AS Payee"));
    prompter.answer(backups.path());
    FixLookup(*session).run();
    EXPECT_EQ(prompter.texts(Kind::Error),
              QStringList{QStringLiteral("Could not repair Payee table. Make sure Tessavorn is closed.")});
    EXPECT_TRUE(prompter.texts(Kind::Information).isEmpty());
}

TEST_F(FixesTest, FixLookupWithoutABackupChangesNothing) {
    db().exec(QStringLiteral("INSERT INTO lookup (LookupID, PayeeID) VALUES ('l1', 'gone')"));
    // Cancelling the backup folder prompt ends the command. The orphan lookup row survives, and
    // that prompt is the only one shown.
    prompter.answer(std::optional<QString>());
    FixLookup(*session).run();
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM lookup")), QStringLiteral("1"));
    EXPECT_TRUE(prompter.shown().size() == 1);
}

// Every reference follows its key, pay types (PayTypeID beside PaytypeID) too, and the new
// identifiers keep the order of creation.
TEST_F(FixesTest, UpdatePrimaryKeysKeepsEveryReferenceAndTheOrder) {
    // Every row hangs on one payee. Split s1, and later a reconciliation row, refer to the second
    // transaction, so each kind of reference is exercised.
    addPayee(QStringLiteral("zlQbq7B0"), QStringLiteral("Acme"));
    addTransaction(QStringLiteral("zlQbq7B2"), fileId(), QStringLiteral("zlQbq7B0"),
                   QStringLiteral("2026-01-05"), 1);
    addTransaction(QStringLiteral("zlQbq7B1"), fileId(), QStringLiteral("zlQbq7B0"),
                   QStringLiteral("2026-01-06"), 2);
    addTransaction(QStringLiteral("zlQbq7Bz"), fileId(), QStringLiteral("zlQbq7B0"),
                   QStringLiteral("2026-01-07"), 3);
    db().exec(QStringLiteral("INSERT INTO split (SplitID, RegisterID, Amount) VALUES ('s1', 'zlQbq7B1', 2)"));
    // Joins each transaction to its payee, pay type, file, user and split, ordered by RegisterID
    // under the TVID collation. The output holds no ids, so it matches after renumbering only if
    // every reference followed its key and the new ids sort in the same order.
    const QString joined = QStringLiteral(
        "SELECT R.Amount || ':' || P.Payee || ':' || T.Paytype || ':' || F.FileName || ':' || U.\"User\" || "
        "':' || "
        "ifnull(S.Amount, '-') FROM register R JOIN payee P ON P.PayeeID = R.PayeeID JOIN paytype T ON "
        "T.PaytypeID = R.PayTypeID JOIN file F ON F.FileID = R.FileID JOIN \"user\" U ON U.UserID = F.UserID "
        "AND "
        "U.FileID = F.FileID LEFT JOIN split S ON S.RegisterID = R.RegisterID ORDER BY R.RegisterID COLLATE "
        "TVID");
    const QStringList before = column(joined);
    ASSERT_EQ(before.size(), 3);
    const QStringList oldIds = column(QStringLiteral("SELECT RegisterID FROM register"));
    // The added tables are created after the ledger rows exist. They are then given rows that
    // point at the current FileID and RegisterID.
    createAddedTables(db());
    db().exec(QStringLiteral(
        "INSERT INTO bank_details (FileID, RoutingNumber) SELECT FileID, '021000021' FROM file"));
    db().exec(QStringLiteral(
        "INSERT INTO reconciliation_row (ReconciliationID, RegisterID) VALUES ('r', 'zlQbq7B1')"));

    UpdatePrimaryKeys::renumber(db());

    EXPECT_EQ(scalar(QStringLiteral("SELECT RoutingNumber FROM bank_details JOIN file USING (FileID)")),
              QStringLiteral("021000021"))
        << "the added tables follow the keys they hold";
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT R.Amount FROM reconciliation_row JOIN register R USING (RegisterID)")),
        QStringLiteral("2"));

    EXPECT_EQ(column(joined), before);
    // No new RegisterID may reuse an old one.
    for (const QString& id : column(QStringLiteral("SELECT RegisterID FROM register"))) {
        EXPECT_FALSE(oldIds.contains(id)) << qPrintable(id);
    }
    // Pay type keys are renumbered too: the ids Check and Void are gone, and every register
    // PayTypeID still names a paytype row.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM paytype WHERE PaytypeID IN ('Check', 'Void')")),
              QStringLiteral("0"));
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT count(*) FROM register WHERE PayTypeID NOT IN (SELECT PaytypeID FROM "
                              "paytype)")),
        QStringLiteral("0"));
}

// Every column of an added table named as a ledger table's key must name a row of it afterwards, so
// a table added later is checked without a line here.
TEST_F(FixesTest, AfterUpdatePrimaryKeysEveryReferenceOfTheAddedTablesResolves) {
    addPayee(QStringLiteral("p1"), QStringLiteral("Acme"));
    addTransaction(QStringLiteral("r1"), fileId(), QStringLiteral("p1"), QStringLiteral("2026-01-05"), 1);
    createAddedTables(db());
    const QString f = fileId();
    for (const char* sql : {
             "INSERT INTO reconciliation (ReconciliationID, FileID) VALUES ('rc1', :f)",
             "INSERT INTO reconciliation_row (ReconciliationID, RegisterID) VALUES ('rc1', 'r1')",
             "INSERT INTO reconcile_draft (FileID) VALUES (:f)",
             "INSERT INTO reconcile_tick (FileID, RegisterID) VALUES (:f, 'r1')",
             "INSERT INTO statement_balance (FileID) VALUES (:f)",
             "INSERT INTO bank_details (FileID) VALUES (:f)",
         }) {
        db::Statement st(db(), QString::fromLatin1(sql));
        // Binds the user's FileID only where the statement names :f. The reconciliation_row insert
        // refers to rc1 and r1 directly.
        if (QByteArray(sql).contains(":f")) {
            st.bind(":f", f);
        }
        st.run();
    }
    UpdatePrimaryKeys::renumber(db());
    int references = 0;
    for (const AddedTable& added : addedTables()) {
        const QString table = QString::fromLatin1(added.name);
        for (const QString& ledger : schema::tableNames()) {
            // A ledger table's key is taken to be its first schema field. An added table without a
            // column of that name is skipped for that ledger table.
            const QString key = QString::fromLatin1(schema::table(ledger).fields.front().name);
            if (!db().columnExists(table, key)) {
                continue;
            }
            SCOPED_TRACE(QStringLiteral("%1.%2").arg(table, key).toStdString());
            EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM \"%1\" WHERE \"%2\" NOT IN (SELECT \"%2\" "
                                            "FROM \"%3\")")
                                 .arg(table, key, ledger)),
                      QStringLiteral("0"));
            EXPECT_NE(scalar(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(table)), QStringLiteral("0"))
                << "every added table held a row to follow";
            ++references;
        }
    }
    EXPECT_GE(references, 8) << "FileID of five tables and RegisterID of two at least";
}

TEST_F(FixesTest, ClearPositionAndDeleteSortingWriteTheMainProgramsSettings) {
    mainSettings.write(keys::mainLeft, 500);
    mainSettings.write(keys::sort, QStringLiteral("Register.Amount= DESC"));
    // Both commands ask first. Two no answers leave the stored left position and the sort
    // untouched. Two yes answers set left and top to 1 and empty the sort. All four questions are
    // recorded in call order.
    prompter.answer(false).answer(false);
    SmallCommands::clearPosition(*session);
    SmallCommands::deleteSorting(*session);
    EXPECT_EQ(mainSettings.read(keys::mainLeft), 500);
    EXPECT_EQ(mainSettings.ReadSettingString(QStringLiteral("General"), QStringLiteral("Sort"), {}),
              QStringLiteral("Register.Amount= DESC"));
    prompter.answer(true).answer(true);
    SmallCommands::clearPosition(*session);
    SmallCommands::deleteSorting(*session);
    EXPECT_EQ(mainSettings.read(keys::mainLeft), 1);
    EXPECT_EQ(mainSettings.read(keys::mainTop), 1);
    EXPECT_EQ(mainSettings.ReadSettingString(QStringLiteral("General"), QStringLiteral("Sort"),
                                             QStringLiteral("x")),
              QString());
    EXPECT_EQ(
        prompter.texts(Kind::Confirm),
        QStringList({QStringLiteral("Clear main screen Left and Top?"), QStringLiteral("Clear Sorting?"),
                     QStringLiteral("Clear main screen Left and Top?"), QStringLiteral("Clear Sorting?")}));
}

} // namespace
