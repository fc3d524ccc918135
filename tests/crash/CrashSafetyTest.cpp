/*
 * Checks that each destructive step leaves a data folder's database wholly as it was before or
 * wholly as it is after, when the child program is killed with SIGKILL at random moments. fill
 * builds a folder with many keyed, cross-referenced rows, and fingerprint sums up what the
 * database holds. killAtRandom first runs the child to its end to learn its duration and how many
 * stage lines it prints. It then repeats a cycle: reset through a callback, usually by writing the
 * saved database bytes back, start a fresh child, and kill it at a random millisecond or at a
 * random delay after a chosen stage. Each test lists the fingerprints it accepts, so an integrity
 * failure, which gives an empty fingerprint, or a half-done step fails it.
 */
#include "backup/Backup.h"
#include "ledger/DataFiles.h"
#include "ledger/Folders.h"
#include "ledger/Upgrade.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "support/TestFolder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <cmath>
#include <csignal>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

using namespace tv;

namespace {

QString u(const char* text) {
    return QString::fromUtf8(text);
}

// The rows a data folder holds, summed up; empty when its database does not open whole.
QString fingerprint(const QString& dataFolder) {
    sqlite3* db = nullptr;
    QString result;
    // The database is opened read-write without SQLITE_OPEN_CREATE, so a missing database file
    // fails to open and leaves the result empty.
    if (sqlite3_open_v2(QFile::encodeName(databasePath(dataFolder)).constData(), &db, SQLITE_OPEN_READWRITE,
                        nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        // Rows whose references lead nowhere would show a key update half done.
        const char* sql =
            "SELECT (SELECT group_concat(integrity_check) FROM pragma_integrity_check), "
            "(SELECT count(*) || '/' || total(Amount) FROM register), (SELECT count(*) FROM payee), "
            "(SELECT count(*) FROM register WHERE FileID NOT IN (SELECT FileID FROM file) OR PayeeID NOT IN "
            "(SELECT PayeeID FROM payee)) + (SELECT count(*) FROM split WHERE RegisterID NOT IN (SELECT "
            "RegisterID FROM register)), (SELECT count(*) FROM register WHERE RegisterID GLOB '#*')";
        // The query returns a single row of five columns: the integrity check, the register count
        // joined to its amount total, the payee count, the dangling references, and the keys still
        // starting with '#'.
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
            const auto text = [st](int c) {
                return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)));
            };
            // Any integrity message other than 'ok' leaves the result empty, so a damaged database
            // never equals an allowed fingerprint. The text reads like 'N/T rows, payees P, lost
            // references L, first keys K'.
            if (text(0) == u("ok")) {
                result = text(1) + u(" rows, payees ") + text(2) + u(", lost references ") + text(3) +
                         u(", first keys ") + text(4);
            }
        }
        sqlite3_finalize(st);
    }
    // Close runs even when the open failed, because SQLite can hand back a handle in that case;
    // closing a null handle does nothing.
    sqlite3_close(db);
    return result;
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    // A missing or unreadable file gives an empty array rather than an error.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The database as it was before the killed run; its rolled-back journal is gone by now.
void putBack(const QString& dataFolder, const QByteArray& bytes) {
    // A journal left beside the rewritten file could be played back over it on the next open, so
    // it is removed before the bytes go in.
    QFile::remove(databasePath(dataFolder) + u("-journal"));
    QFile f(databasePath(dataFolder));
    // Truncate makes the file exactly the saved bytes, even if the killed run had grown it.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Rows with their references: every transaction in the first file, with a payee, and a split for
// every tenth one. Their keys begin with "#", which no new identifier does.
void fill(const QString& dataFolder, int rows, int amount, int payees) {
    // An empty string back from CreateDataFilesFromResources is taken as success.
    ASSERT_EQ(CreateDataFilesFromResources(dataFolder, u("Ann")), QString());
    auto db = openDataFolder(dataFolder);
    // Every insert below runs in this one transaction, which becomes visible only at tx.commit.
    db::Transaction tx(*db);
    for (int i = 0; i < payees; ++i) {
        db->exec(u("INSERT INTO payee (PayeeID, Payee) VALUES ('#p%1', 'Payee %1')").arg(i));
    }
    db::Statement st(*db, u("INSERT INTO register (RegisterID, FileID, PayeeID, TransDate, Amount, Note1) "
                            "VALUES (:id, (SELECT FileID FROM file), :payee, '2026-01-05', :a, :n)"));
    db::Statement split(*db, u("INSERT INTO split (SplitID, RegisterID, Amount) VALUES (:id, :r, :a)"));
    for (int i = 0; i < rows; ++i) {
        // Keys are '#' followed by seven zero-padded digits; for example, i = 42 gives '#0000042'.
        // The fingerprint counts these with GLOB '#*'.
        const QString id = u("#%1").arg(i, 7, 10, QLatin1Char('0'));
        st.reset();
        st.bind(":id", id);
        // Payees are handed out in turn, so row 7 with 5 payees gets '#p2'. With payees = 0, an
        // empty QString is bound instead.
        st.bind(":payee", payees > 0 ? u("#p%1").arg(i % payees) : QString());
        st.bind(":a", qint64(amount));
        st.bind(":n", u("a note long enough to make pages %1").arg(i));
        st.run();
        // Rows 0, 10, 20 and so on get a split, so 20000 rows carry 2000 splits, each pointing at
        // its row's key.
        if (i % 10 == 0) {
            split.reset();
            split.bind(":id", u("#s%1").arg(i));
            split.bind(":r", id);
            split.bind(":a", qint64(amount));
            split.run();
        }
    }
    tx.commit();
}

class CrashSafety : public ::testing::Test {
protected:
    // Runs the child to its end once, then kills it at random moments: anywhere within that time,
    // and at a random time after each stage it reports. Every time the data folder must hold the
    // old rows or the new ones, whole.
    void killAtRandom(const QStringList& args, const QString& dataFolder, const QStringList& allowed,
                      const std::function<void()>& reset, int rounds = 24,
                      const std::function<QString(const QString&)>& fingerprint = ::fingerprint) {
        QElapsedTimer clock;
        clock.start();
        const Run whole = run(args, {});
        ASSERT_EQ(whole.exitCode, 0);
        // The measured time bounds the random kill times. A floor of 20 ms keeps very quick runs
        // from giving a range too small to spread kills over.
        const qint64 ms = std::max<qint64>(clock.elapsed(), 20);
        // The unkilled run must itself end in an allowed state, or the kills below would show
        // nothing.
        ASSERT_TRUE(allowed.contains(fingerprint(dataFolder))) << qPrintable(fingerprint(dataFolder));
        // A fixed seed makes each round's kill moments repeat from one test run to the next.
        QRandomGenerator rng(20261214);
        for (int i = 0; i < rounds; ++i) {
            reset();
            Kill kill;
            // Even rounds kill by time, and so does every round when the child printed no stages.
            // Times reach 20% past the measured run; for example, ms = 500 gives 0 to 599 ms, so
            // some kills land after the child is done.
            if (i % 2 == 0 || whole.stages == 0) {
                kill.afterMs = int(rng.bounded(ms + ms / 5));
            } else {
                kill.afterStage = int(rng.bounded(whole.stages));
                // From a few microseconds to a fifth of a second, each scale as likely.
                kill.thenMicroseconds = int(std::exp(rng.generateDouble() * std::log(200000.0)));
            }
            // The killed run's exit code is ignored; only what it left in the folder is judged.
            run(args, kill);
            const QString now = fingerprint(dataFolder);
            EXPECT_TRUE(allowed.contains(now))
                << "killed after " << kill.afterMs << " ms or stage " << kill.afterStage << " + "
                << kill.thenMicroseconds << " us: " << qPrintable(now);
        }
    }

    // A field at -1 turns that kind of kill off. thenMicroseconds is waited only after the chosen
    // stage line.
    struct Kill {
        int afterMs = -1;
        int afterStage = -1;
        int thenMicroseconds = 0;
    };
    // stages counts the 'stage' lines read from the child's standard output.
    struct Run {
        int exitCode = -1; // -1: killed
        int stages = 0;
    };

    static Run run(const QStringList& args, const Kill& kill) {
        QProcess child;
        child.setProcessChannelMode(QProcess::SeparateChannels);
        child.setReadChannel(QProcess::StandardOutput);
        child.start(u(TV_CRASH_CHILD), args);
        Run result;
        // A child that never starts returns exitCode -1 and zero stages, which the first assertion
        // in killAtRandom rejects.
        if (!child.waitForStarted()) {
            return result;
        }
        // killNow returns the Run with exitCode still -1. Waiting after SIGKILL reaps the process
        // before the folder is fingerprinted.
        const auto killNow = [&] {
            ::kill(pid_t(child.processId()), SIGKILL);
            child.waitForFinished();
            return result;
        };
        // waitForFinished returns false on timeout, so only a child still running after afterMs is
        // killed.
        if (kill.afterMs >= 0 && !child.waitForFinished(kill.afterMs)) {
            return killNow();
        }
        if (kill.afterStage >= 0) {
            while (child.state() == QProcess::Running) {
                // Lines already buffered are drained first; otherwise this waits up to 100 ms for
                // more output, looping while the child runs.
                if (child.canReadLine() || child.waitForReadyRead(100)) {
                    while (child.canReadLine()) {
                        child.readLine();
                        // The post-increment compares the count from before this line, so
                        // afterStage 0 kills right after the first 'stage' line.
                        if (result.stages++ == kill.afterStage) {
                            ::usleep(useconds_t(kill.thenMicroseconds));
                            return killNow();
                        }
                    }
                }
            }
        }
        // This is reached only when no kill fired, and it gives the child up to two minutes to
        // end.
        child.waitForFinished(120000);
        // Stage lines never read in the loop are counted from the remaining output, so an unkilled
        // run reports all of its stages.
        result.stages += int(child.readAllStandardOutput().count('\n'));
        // A child that crashed or was signalled also gets -1.
        result.exitCode = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
        return result;
    }

    test::TestFolder tmp;
};

} // namespace

TEST_F(CrashSafety, AKilledRestoreLeavesTheOldDataOrTheNew) {
    const QString data = tmp.file(u("data/"));
    const QString source = tmp.file(u("source/"));
    // The source and the data get different row counts, amounts and payees, so the old and new
    // fingerprints can be told apart.
    fill(source, 20000, 2, 5);
    const QString archive = tmp.file(u("new.zip"));
    backup::backupDatabase(*openDataFolder(source), archive);
    fill(data, 30000, 1, 0);
    const QString oldRows = fingerprint(data);
    const QString newRows = fingerprint(source);
    ASSERT_NE(oldRows, newRows);
    // These bytes are written back before every round, so each kill starts from the same old
    // database.
    const QByteArray original = readAll(databasePath(data));
    killAtRandom({u("restore"), archive, data}, data, {oldRows, newRows}, [&] { putBack(data, original); });
}

TEST_F(CrashSafety, AKilledCopyLeavesTheOldRowsOrTheCopiedOnes) {
    const QString data = tmp.file(u("data/"));
    const QString source = tmp.file(u("source/"));
    fill(source, 20000, 2, 5);
    fill(data, 30000, 1, 3);
    const QString oldRows = fingerprint(data);
    const QByteArray original = readAll(databasePath(data));
    // What a whole copy leaves, made once in a folder of its own.
    const QString whole = tmp.file(u("whole/"));
    // The copied state comes from a real run into a byte copy of data, giving the second allowed
    // fingerprint without spelling it out.
    QDir().mkpath(whole);
    ASSERT_TRUE(QFile::copy(databasePath(data), databasePath(whole)));
    ASSERT_EQ(run({u("copy"), source, whole}, {}).exitCode, 0);
    const QString copied = fingerprint(whole);
    ASSERT_NE(copied, oldRows);
    killAtRandom({u("copy"), source, data}, data, {oldRows, copied}, [&] { putBack(data, original); });
}

TEST_F(CrashSafety, AKilledKeyUpdateLeavesEveryKeyOldOrEveryKeyNew) {
    const QString data = tmp.file(u("data/"));
    fill(data, 20000, 1, 5);
    const QString oldKeys = fingerprint(data);
    ASSERT_TRUE(oldKeys.endsWith(u("lost references 0, first keys 20000"))) << qPrintable(oldKeys);
    const QByteArray original = readAll(databasePath(data));
    // A finished renumbering changes only the last part: no '#' keys remain, and the counts and
    // references stay as they were.
    const QString newKeys = QString(oldKeys).replace(u("first keys 20000"), u("first keys 0"));
    killAtRandom({u("keys"), data}, data, {oldKeys, newKeys}, [&] { putBack(data, original); });
}

TEST_F(CrashSafety, AKilledRepairLeavesTheDataWhole) {
    const QString data = tmp.file(u("data/"));
    fill(data, 15000, 1, 3);
    // A table to make again, so that the repair writes.
    openDataFolder(data)->exec(u("DROP TABLE memo"));
    const QString rows = fingerprint(data);
    // The reset drops memo again so that each round's repair has a table to rebuild; the rows
    // themselves are never put back.
    killAtRandom({u("repair"), data}, data, {rows}, [&] {
        auto db = openDataFolder(data);
        db->exec(u("DROP TABLE IF EXISTS memo"));
    });
}

// The cleared transactions, the reconciliations and the rows they name: all of a Finish or none.
QString reconciled(const QString& dataFolder) {
    // The same summing as fingerprint, but over the columns a Finish writes.
    auto db = openDataFolder(dataFolder);
    db::Statement st(*db,
                     u("SELECT (SELECT count(*) FROM register WHERE ClearDate IS NOT NULL), "
                       "(SELECT count(*) FROM reconciliation), (SELECT count(*) FROM reconciliation_row)"));
    // A failed step gives an empty string, which matches neither allowed state.
    return st.step() ? u("%1 cleared, %2 reconciliations of %3 rows").arg(st.text(0), st.text(1), st.text(2))
                     : QString();
}

TEST_F(CrashSafety, AKilledFinishOfTenThousandTicksClearsAllOrNone) {
    const QString data = tmp.file(u("data/"));
    fill(data, 10000, 3, 4);
    {
        auto db = openDataFolder(data);
        // Upgrading before the bytes are saved means every round starts from already upgraded
        // tables.
        upgradeTables(*db);
    }
    const QByteArray original = readAll(databasePath(data));
    // The allowed states are nothing cleared, or all 10000 rows cleared by one reconciliation that
    // names each of them.
    killAtRandom(
        {u("reconcile"), data}, data,
        {u("0 cleared, 0 reconciliations of 0 rows"), u("10000 cleared, 1 reconciliations of 10000 rows")},
        [&] { putBack(data, original); }, 24, reconciled);
}
