/*
 * Drives the main window's Export and Save As commands against a ledger seeded with three expense
 * rows, then checks what reaches the disk and what the window shows. open() writes the payees and
 * register rows straight through the fixture's database, drops that connection, and starts the
 * program so its main window loads them. Each test scripts its answers before it triggers a
 * command: it queues prompter answers or registers a callback for the modal file dialog, and the
 * command then uses them while it runs.
 */
#include "accounts/ui/TfrmFile.h"
#include "interchange/TextCodec.h"
#include "ledger/SettingsStore.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "register/ui/TessavornApp.h"
#include "register/ui/TfrmMain.h"
#include "support/LedgerFixture.h"
#include "support/ModalDriver.h"
#include "support/ProgramStart.h"

#include <QAction>
#include <QLineEdit>

using namespace tv;
using namespace tv::ui;

namespace {

QString u(const char* text) {
    return QString::fromUtf8(text);
}

class ExportUi : public test::LedgerFixture {
protected:
    TfrmMain* open() {
        // The dates are inserted out of order (r1 on Jan 3, r2 on Jan 1, r3 on Jan 2) with payees
        // Zed, Amy and Bob. The export test therefore compares against the order the window shows,
        // not the insertion order. Each payee id is the row id plus "p", for example "r1p".
        for (const auto& [id, date, payee, cents] :
             {std::tuple("r1", "2024-01-03", "Zed", 500), std::tuple("r2", "2024-01-01", "Amy", 700),
              std::tuple("r3", "2024-01-02", "Bob", 900)}) {
            db::Statement st(
                *db, QStringLiteral("INSERT INTO payee (PayeeID, Payee, Expense) VALUES (:p, :n, 1)"));
            st.bind(":p", QString::fromLatin1(id) + u("p"));
            st.bind(":n", QString::fromLatin1(payee));
            st.run();
            db::Statement r(
                *db, QStringLiteral("INSERT INTO register (RegisterID, FileID, PayeeID, TransDate, "
                                    "Amount, Expense, PayTypeID) VALUES (:id, :f, :p, :d, :a, 1, :t)"));
            r.bind(":id", QString::fromLatin1(id));
            r.bind(":f", file.fileId);
            r.bind(":p", QString::fromLatin1(id) + u("p"));
            r.bind(":d", QString::fromLatin1(date));
            r.bind(":a", Money::fromCents(cents));
            r.bind(":t", payTypeId(u("ATM")));
            r.run();
        }
        // Releases the fixture's own connection before the program is started on the same
        // temporary folder.
        db.reset();
        start = test::startProgram(tmp.path(), tmp.path(), settings, prompter);
        return start->start();
    }

    // The settings file sits in the temporary folder and is handed to the started program, so
    // anything the program stores stays inside the test.
    SettingsStore settings{tmp.file(QStringLiteral("Tessavorn.ini"))};
    ScriptedPrompter prompter;
    // Holds the started program for the rest of the test; open() returns the main window it
    // produced.
    std::unique_ptr<TessavornStart> start;
};

} // namespace

TEST_F(ExportUi, ExportWritesTheRowsInTheRegistersOrder) {
    TfrmMain* w = open();
    ASSERT_EQ(w->model().rowCount(), 3);
    // Two answers are queued in order: true for the first question the command asks, then the file
    // dialog's result, which is register.csv with filter index 2.
    prompter.answer(true).answer(FileChoice{tmp.file(u("register.csv")), 2});
    w->actions().action(Cmd::Export)->trigger();
    const QStringList lines = QString::fromUtf8(readWholeFile(tmp.file(u("register.csv")))).split(u("\r\n"));
    // Splitting on CRLF gives six pieces: the header, a "Beginning Balance" line, the three rows,
    // and the empty piece after the last CRLF. The streamed message prints the pieces if the count
    // is off.
    ASSERT_EQ(lines.size(), 6) << lines.join(u("|")).toStdString();
    QStringList payees;
    // mid(1, 4) skips the header and takes the balance line plus the three rows, leaving out the
    // empty tail.
    for (const QString& l : lines.mid(1, 4)) {
        // Zero-based field 3 is the payee, still wrapped in its quotes; none of these payees
        // contain a comma, so a plain split on commas finds the field.
        payees << l.section(QLatin1Char(','), 3, 3);
    }
    QStringList shown;
    for (int r = 0; r < w->model().rowCount(); ++r) {
        // Quotes are added around each shown payee so the list matches the quoted CSV field
        // exactly.
        shown << u("\"") + w->model().rowAt(r).payee() + u("\"");
    }
    EXPECT_EQ(payees, QStringList{u("\"Beginning Balance\"")} + shown);

    // With a filter, only the rows it lets through.
    w->model().setFilter([](const RegisterRow& r) { return r.payee() != u("Bob"); });
    // The second export answers false to the first question and picks filtered.tv3 with filter
    // index 1, while the filter is hiding Bob.
    prompter.answer(false).answer(FileChoice{tmp.file(u("filtered.tv3")), 1});
    w->actions().action(Cmd::Export)->trigger();
    const QByteArray filtered = readWholeFile(tmp.file(u("filtered.tv3")));
    EXPECT_EQ(filtered.count("\r\n"), 3) << "the header and two rows";
    EXPECT_FALSE(filtered.contains("Bob"));
}

TEST_F(ExportUi, SaveAsMakesTheCopyTheOpenFile) {
    TfrmMain* w = open();
    // The callback is registered before the trigger because the dialog is modal; the callback
    // fills in the name and accepts from inside the dialog's loop.
    test::whenModal<TfrmFile>([](TfrmFile* d) {
        EXPECT_EQ(d->windowTitle(), u("Save Transactions As"));
        d->nameBox()->setText(u("Copy"));
        d->accept();
    });
    w->actions().action(Cmd::SaveAs)->trigger();
    EXPECT_EQ(w->windowTitle(), u("Tessavorn - Copy"));
    // The copy becomes the open file, so the session now carries a new file id and the title
    // carries the copy's name.
    EXPECT_NE(w->session().file.fileId, file.fileId);
    EXPECT_EQ(w->model().rowCount(), 3);

    // With only Amy passing the filter, the next copy holds one row, and that row becomes the
    // window's whole register.
    w->model().setFilter([](const RegisterRow& r) { return r.payee() == u("Amy"); });
    test::whenModal<TfrmFile>([](TfrmFile* d) {
        d->nameBox()->setText(u("Only Amy"));
        d->accept();
    });
    w->actions().action(Cmd::SaveAs)->trigger();
    EXPECT_EQ(w->windowTitle(), u("Tessavorn - Only Amy"));
    EXPECT_EQ(w->model().rowCount(), 1);

    // Rejecting the dialog leaves the open file as it was, so the title still names "Only Amy".
    test::whenModal<TfrmFile>([](TfrmFile* d) { d->reject(); });
    w->actions().action(Cmd::SaveAs)->trigger();
    EXPECT_EQ(w->windowTitle(), u("Tessavorn - Only Amy"));
}

TEST_F(ExportUi, ASaveAsThatCannotWriteKeepsTheDialogAndItsName) {
    TfrmMain* w = open();
    w->session().db->exec(QStringLiteral("PRAGMA query_only = 1")); // the database cannot be written
    bool keptOpen = false;
    QString keptName;
    test::whenModal<TfrmFile>([&](TfrmFile* d) {
        d->nameBox()->setText(u("Copy"));
        d->accept();
        // Read right after accept(): a failed save must leave the dialog visible with the typed
        // name. reject() then ends the modal loop so the trigger can return.
        keptOpen = d->isVisible();
        keptName = d->nameBox()->text();
        d->reject();
    });
    w->actions().action(Cmd::SaveAs)->trigger();
    EXPECT_TRUE(keptOpen);
    EXPECT_EQ(keptName, u("Copy"));
    using Kind = ScriptedPrompter::Kind;
    ASSERT_EQ(prompter.texts(Kind::Error).size(), 1);
    EXPECT_TRUE(prompter.texts(Kind::Error)
                    .first()
                    .startsWith(u("The transactions could not be saved as the new file \"Copy\". The "
                                  "checkbook's file or folder cannot be written; check its permissions.\n\n"
                                  "Details: attempt to write a readonly database")))
        << prompter.texts(Kind::Error).first().toStdString();
    EXPECT_EQ(w->windowTitle(), u("Tessavorn - Checking"));
    // The count of file rows stays at one, so the failed save leaves no partly created file
    // behind.
    db::Statement files(*w->session().db, QStringLiteral("SELECT count(*) FROM \"file\""));
    files.step();
    EXPECT_EQ(files.int64(0), 1);
}
