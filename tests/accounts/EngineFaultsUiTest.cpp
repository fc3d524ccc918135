// Engine errors inside window handlers: shown, never escaping, and what the user typed is kept.
#include "accounts/ui/TfrmFile.h"
#include "accounts/ui/TfrmFiles.h"
#include "entry/LookupLists.h"
#include "entry/ui/LookupCombo.h"
#include "entry/ui/TfrmLookupEdit.h"
#include "entry/ui/TfrmLookupList.h"
#include "entry/ui/TfrmTransaction.h"
#include "ledger/SettingsStore.h"
#include "ledger/ui/MoneyBox.h"
#include "platform/db/DbError.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "register/RegisterCommands.h"
#include "support/LedgerFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

using namespace tv;
using namespace tv::ui;
using Kind = ScriptedPrompter::Kind;

namespace {

enum class Fault { ReadOnly, Locked, Full };
enum class Trigger { NewLookupName, TransactionOk, FilesDelete, FilesEdit, ListAdd, ListDelete };

// Answers every modal dialog of one type that shows while it lives, each once.
template <class Dialog> class ModalWatcher {
public:
    explicit ModalWatcher(std::function<void(Dialog*, int)> drive) : drive_(std::move(drive)) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* d = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            if (d && d != last_) {
                last_ = d;
                drive_(d, shown_++);
            }
        });
        timer_.start();
    }
    int shown() const { return shown_; }

private:
    std::function<void(Dialog*, int)> drive_;
    QTimer timer_;
    QPointer<Dialog> last_; // cleared when it closes: the next one may be made at the same address
    int shown_ = 0;
};

class EngineFaults : public test::LedgerFixture,
                     public ::testing::WithParamInterface<std::tuple<Trigger, Fault>> {
protected:
    void apply(Fault fault) {
        db->exec(QStringLiteral("PRAGMA busy_timeout = 20"));
        switch (fault) {
        case Fault::ReadOnly:
            db->exec(QStringLiteral("PRAGMA query_only = 1"));
            break;
        case Fault::Locked:
            other = openDataFolder(tmp.path());
            other->exec(QStringLiteral("BEGIN EXCLUSIVE"));
            break;
        case Fault::Full:
            fill();
            break;
        }
    }
    // No page left: the payee and payee-memory tables are packed to the last page the file may have.
    void fill() {
        db->exec(
            QStringLiteral("PRAGMA max_page_count = %1").arg(scalar(QStringLiteral("PRAGMA page_count"))));
        int i = 0;
        for (const char* table : {"payee", "lookup"}) {
            for (int size = 40; size > 0; ++i) {
                db::Statement st(*db, QStringLiteral("INSERT INTO %1 VALUES (:id, :a, NULL, NULL, NULL%2)")
                                          .arg(QLatin1String(table), qstrcmp(table, "payee") == 0
                                                                         ? QStringLiteral(", NULL")
                                                                         : QString()));
                st.bind(":id", QStringLiteral("!%1").arg(i, 7, 10, QLatin1Char('0')));
                st.bind(":a", QString(size, QLatin1Char('x')));
                try {
                    st.run();
                } catch (const db::DbError&) {
                    size /= 2; // smaller rows fill what is left of the last page
                }
            }
        }
    }
    static QString reasonOf(Fault f) {
        switch (f) {
        case Fault::ReadOnly:
            return QStringLiteral(
                "cannot be written; check its permissions.\n\nDetails: attempt to write a readonly");
        case Fault::Locked:
            return QStringLiteral("Another program is using the checkbook; close it or try "
                                  "again.\n\nDetails: database is locked");
        case Fault::Full:
            return QStringLiteral(
                "The disk is full or cannot be written.\n\nDetails: database or disk is full");
        }
        return {};
    }
    // Deleting and updating in place need no new page, so a full file lets them through.
    static bool failsUnder(Trigger t, Fault f) {
        return f != Fault::Full || t == Trigger::NewLookupName || t == Trigger::TransactionOk ||
               t == Trigger::ListAdd;
    }

    SettingsStore settings{tmp.file(QStringLiteral("Tessavorn.ini"))};
    ScriptedPrompter prompter;
    std::unique_ptr<db::Database> other;
};

TEST_P(EngineFaults, ShowTheMessageAndKeepWhatWasTyped) {
    const auto [trigger, fault] = GetParam();
    const bool fails = failsUnder(trigger, fault);
    const QString oldco = addListItem(*db, ListKind::Payee, QStringLiteral("Oldco"));
    FileRecord second{{}, user.userId, QStringLiteral("Savings"), clock.today(), {}, {}};
    insertFile(*db, second);
    RegisterCommands commands({*db, file.fileId, user.userId, clock, false});

    switch (trigger) {
    case Trigger::NewLookupName:
    case Trigger::TransactionOk: {
        TransactionEditor editor = commands.beginAdd({});
        TfrmTransaction dialog(*db, editor, prompter, settings, clock);
        apply(fault);
        if (trigger == Trigger::NewLookupName) {
            dialog.box(ListKind::Payee)->setEditText(QStringLiteral("Brand New Payee"));
            EXPECT_FALSE(dialog.box(ListKind::Payee)->commitText());
            EXPECT_EQ(dialog.box(ListKind::Payee)->currentText(), QStringLiteral("Brand New Payee"));
        } else {
            dialog.box(ListKind::Payee)->setCurrentId(oldco);
            dialog.amountBox()->setText(QStringLiteral("12.34"));
            dialog.accept();
            EXPECT_NE(dialog.result(), QDialog::Accepted);
            EXPECT_EQ(dialog.amountBox()->text(), QStringLiteral("12.34"));
        }
        break;
    }
    case Trigger::FilesDelete:
    case Trigger::FilesEdit: {
        TfrmFiles files(*db, user, file.fileId, prompter, settings, clock);
        files.select(second.fileId);
        apply(fault);
        if (trigger == Trigger::FilesDelete) {
            prompter.answer(true);
            files.deleteFile();
            EXPECT_EQ(files.rowCount(), fails ? 2 : 1);
        } else {
            QStringList seen;
            ModalWatcher<TfrmFile> watcher([&](TfrmFile* d, int n) {
                if (n == 0) {
                    d->nameBox()->setText(QStringLiteral("Renamed"));
                    d->accept();
                    if (!d->isVisible()) {
                        return;
                    }
                }
                seen << d->nameBox()->text();
                d->reject();
            });
            files.editFile();
            EXPECT_EQ(seen, fails ? QStringList{QStringLiteral("Renamed")} : QStringList());
        }
        break;
    }
    case Trigger::ListAdd:
    case Trigger::ListDelete: {
        TfrmLookupList payees(*db, ListKind::Payee, prompter, settings);
        payees.position(oldco);
        const int rows = payees.rowCount();
        apply(fault);
        if (trigger == Trigger::ListAdd) {
            QString kept;
            ModalWatcher<TfrmLookupEdit> watcher([&](TfrmLookupEdit* d, int) {
                d->nameBox()->setText(QStringLiteral("Newco"));
                d->accept();
                kept = d->isVisible() ? d->nameBox()->text() : QString();
                d->reject();
            });
            payees.addEntry();
            EXPECT_EQ(kept, QStringLiteral("Newco")) << "the dialog stays open with the name";
            EXPECT_EQ(payees.rowCount(), rows);
        } else {
            prompter.answer(true);
            payees.deleteEntry();
            EXPECT_EQ(payees.rowCount(), fails ? rows : rows - 1);
        }
        break;
    }
    }
    const QStringList shown = prompter.texts(Kind::Error);
    ASSERT_EQ(shown.size(), fails ? 1 : 0) << prompter.texts().join(QLatin1Char('|')).toStdString();
    if (fails) {
        // What could not be done and why in the user's words come first, the engine's words last.
        EXPECT_TRUE(shown[0].contains(reasonOf(fault))) << shown[0].toStdString();
        EXPECT_TRUE(shown[0].contains(QStringLiteral("could not be"))) << shown[0].toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(TriggersTimesFaults, EngineFaults,
                         ::testing::Combine(::testing::Values(Trigger::NewLookupName, Trigger::TransactionOk,
                                                              Trigger::FilesDelete, Trigger::FilesEdit,
                                                              Trigger::ListAdd, Trigger::ListDelete),
                                            ::testing::Values(Fault::ReadOnly, Fault::Locked, Fault::Full)));

} // namespace
