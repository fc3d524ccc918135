/*
 * Drives the list, split and transaction windows as a user would, so that no person has to answer
 * a modal dialog. test::whenModal sets a callback for a dialog of the given type, and the
 * following call that opens such a dialog runs it. The fixture keeps a settings file in the test
 * folder, which the windows read and write for grid columns, the first field and the prompt
 * choices, and a ScriptedPrompter that records messages. The last tests drive LookupCombo
 * directly: its case-sensitive completion and its question for names not in the list.
 */
#include "entry/Splits.h"
#include "entry/Transaction.h"
#include "entry/ui/LookupCombo.h"
#include "entry/ui/TfrmLookupEdit.h"
#include "entry/ui/TfrmLookupList.h"
#include "entry/ui/TfrmSplit.h"
#include "entry/ui/TfrmSplitDetail.h"
#include "entry/ui/TfrmTransaction.h"
#include "ledger/SettingsStore.h"
#include "ledger/ui/MoneyBox.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "register/RegisterCommands.h"
#include "register/ui/TessavornApp.h"
#include "register/ui/TfrmMain.h"
#include "support/LedgerFixture.h"
#include "support/MarkingTranslator.h"
#include "support/ModalDriver.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <algorithm>

using namespace tv;
using namespace tv::ui;
using Kind = ScriptedPrompter::Kind;

namespace {

class ListWindows : public test::LedgerFixture {
protected:
    SettingsStore settings{tmp.file(QStringLiteral("Tessavorn.ini"))};
    ScriptedPrompter prompter;
};

// accept can leave the dialog open, for example when the name is refused as a duplicate; reject
// then closes it so that addEntry returns.
void addThroughDialog(TfrmLookupList& list, const QString& name) {
    test::whenModal<TfrmLookupEdit>([name](TfrmLookupEdit* d) {
        d->nameBox()->setText(name);
        d->accept();
        if (d->isVisible()) {
            d->reject();
        }
    });
    list.addEntry();
}

} // namespace

TEST_F(ListWindows, AddRenameAndDeleteThroughTheWindows) {
    TfrmLookupList payees(*db, ListKind::Payee, prompter, settings);
    EXPECT_EQ(payees.windowTitle(), QStringLiteral("Payees"));
    addThroughDialog(payees, QStringLiteral("Grocer"));
    ASSERT_EQ(payees.rowCount(), 1);
    addThroughDialog(payees, QStringLiteral("grocer"));
    EXPECT_EQ(payees.rowCount(), 1);
    EXPECT_EQ(prompter.texts(Kind::Error), QStringList{QStringLiteral("Payee already exists.  Try again.")});
    // Switching to the income view shows a list without the expense payee, so 'grocer' is accepted
    // there and is its only row.
    payees.setExpense(false);
    addThroughDialog(payees, QStringLiteral("grocer"));
    EXPECT_EQ(payees.rowCount(), 1) << "the income view holds only the new income payee";

    test::whenModal<TfrmLookupEdit>([](TfrmLookupEdit* d) {
        d->nameBox()->setText(QStringLiteral("Grocery Store"));
        d->accept();
    });
    // editEntry works on the current row, the same one currentId reads below.
    payees.editEntry();
    EXPECT_EQ(listItem(*db, ListKind::Payee, payees.currentId())->name, QStringLiteral("Grocery Store"));

    prompter.answer(true);
    payees.deleteEntry();
    EXPECT_EQ(payees.rowCount(), 0);
    EXPECT_EQ(prompter.texts(Kind::Confirm),
              QStringList{QStringLiteral("Are you sure you want to Delete the selected Payee?")});
    // Accepting the list window writes its grid columns to settings under 'Payee Grid', with the
    // Payee column first.
    payees.accept();
    EXPECT_TRUE(settings.ReadSettingString(QStringLiteral("Payee Grid"), QStringLiteral("Columns"), {})
                    .startsWith(QStringLiteral("Payee\t")));
}

TEST_F(ListWindows, FixedPayTypesKeepTheirNames) {
    TfrmLookupList payTypes(*db, ListKind::PayType, prompter, settings);
    // position selects the Check row, which editEntry and deleteEntry then act on.
    payTypes.position(QStringLiteral("Check"));
    test::whenModal<TfrmLookupEdit>([](TfrmLookupEdit* d) {
        EXPECT_FALSE(d->nameBox()->isEnabled());
        EXPECT_TRUE(d->defaultBox()->isChecked());
        d->reject();
    });
    payTypes.editEntry();
    payTypes.deleteEntry();
    EXPECT_EQ(prompter.texts(Kind::Information),
              QStringList{QStringLiteral("'Check' Pay Type cannot be deleted.")});
}

TEST_F(ListWindows, ThreeSplitsReplaceTheAmountInTheDialogAndTheRegister) {
    RegisterCommands commands({*db, file.fileId, user.userId, clock, false});
    TransactionEditor editor = commands.beginAdd({});
    TfrmTransaction dialog(*db, editor, prompter, settings, clock);
    bool splitShown = false;
    // The second opener stands in for showing the splits. It stores the transaction first, so that
    // split rows have a register row to point at, then runs the real split window while whenModal
    // adds three amounts.
    dialog.setOpeners({}, [&](const QStringList& header) {
        insertTransaction(*db, editor.row());
        editor.posted = true;
        EXPECT_EQ(header.last(), QStringLiteral("Payee: Hardware"));
        TfrmSplit splits(*db, editor.row().registerId, header, prompter, settings, &dialog);
        test::whenModal<TfrmSplit>([&](TfrmSplit* s) {
            splitShown = true;
            for (const char* amount : {"10.00", "20.50", "5.25"}) {
                test::whenModal<TfrmSplitDetail>([amount](TfrmSplitDetail* d) {
                    d->amountBox()->setText(QString::fromLatin1(amount));
                    d->accept();
                });
                s->addSplit();
            }
            EXPECT_EQ(s->rowCount(), 3);
            EXPECT_EQ(s->totalText(), QStringLiteral("$35.75"));
            s->accept();
        });
        splits.exec();
    });
    dialog.box(ListKind::Payee)->setEditText(QStringLiteral("Hardware"));
    // commitText settles Hardware as the payee, which the split header's last line must show.
    dialog.box(ListKind::Payee)->commitText();
    dialog.split();
    EXPECT_TRUE(splitShown);
    EXPECT_EQ(dialog.splitTotalLabel()->text(), QStringLiteral("$35.75"));
    // While splits exist, the amount box is hidden and the label shows their sum.
    EXPECT_TRUE(dialog.amountBox()->isHidden());
    dialog.accept();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    commands.save(editor);
    // Saving stores the split sum as the amount: 1000 + 2050 + 525 = 3575 cents.
    EXPECT_EQ(loadTransaction(*db, editor.row().registerId)->amount, Money::fromCents(3575));

    // Deleting the only split brings the amount box back, holding the last sum.
    db->exec(QStringLiteral("DELETE FROM split"));
    EXPECT_FALSE(editor.refreshSplitTotal().has_value());
    EXPECT_EQ(editor.row().amount, Money::fromCents(3575));
}

TEST_F(ListWindows, TypingCompletesToAnEntryCaseSensitively) {
    const QString grocer = addListItem(*db, ListKind::Payee, QStringLiteral("Grocer"));
    LookupCombo box(ListKind::Payee);
    box.setItems(listItems(*db, ListKind::Payee));
    int asked = 0;
    // The callback counts how often a typed name that is not in the list is asked about; an empty
    // Answer refuses the name.
    box.setNotInList([&](const QString&) {
        ++asked;
        return LookupCombo::Answer{};
    });
    box.show();
    // The box must be shown and focused so that the key clicks reach its line edit and completion
    // runs.
    box.activateWindow();
    box.lineEdit()->setFocus();
    QTest::keyClicks(box.lineEdit(), QStringLiteral("Gro"));
    EXPECT_EQ(box.currentText(), QStringLiteral("Grocer"));
    QTest::keyClick(box.lineEdit(), Qt::Key_Backspace);
    EXPECT_EQ(box.currentText(), QStringLiteral("Gro")) << "deleting the completion keeps what was typed";
    QTest::keyClicks(box.lineEdit(), QStringLiteral("c"));
    EXPECT_TRUE(box.commitText());
    EXPECT_EQ(box.currentId(), grocer);
    EXPECT_EQ(asked, 0);

    box.setEditText(QString());
    QTest::keyClicks(box.lineEdit(), QStringLiteral("gro"));
    EXPECT_FALSE(box.commitText()) << "a small g matches nothing: the not-in-list rule refuses it here";
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(box.currentId(), grocer) << "a refused text leaves the previous choice";
}

TEST_F(ListWindows, AnEntryTypedInFullWinsOverALongerOne) {
    // Longer names first, so a first-match completion would pick them.
    const struct {
        QString longer, exact;
    } cases[] = {{QStringLiteral("Payee 51"), QStringLiteral("Payee 5")},
                 {QStringLiteral("Shell Gas"), QStringLiteral("Shell")}};
    for (const auto& c : cases) {
        addListItem(*db, ListKind::Payee, c.longer);
        const QString exact = addListItem(*db, ListKind::Payee, c.exact);
        std::vector<ListItem> items = listItems(*db, ListKind::Payee);
        // Sorting by length, longest first, puts 'Payee 51' ahead of 'Payee 5' and 'Shell Gas'
        // ahead of 'Shell'; stable_sort keeps the name order among equal lengths.
        std::stable_sort(items.begin(), items.end(),
                         [](const ListItem& a, const ListItem& b) { return a.name.size() > b.name.size(); });
        LookupCombo box(ListKind::Payee);
        box.setItems(items);
        box.show();
        box.activateWindow();
        box.lineEdit()->setFocus();
        // Typing a name in full must not be completed to a longer entry that begins with it.
        QTest::keyClicks(box.lineEdit(), c.exact);
        EXPECT_EQ(box.currentText(), c.exact);
        EXPECT_TRUE(box.commitText());
        EXPECT_EQ(box.currentId(), exact) << c.exact.toStdString();
    }
}

TEST_F(ListWindows, FirstFieldAndPromptsChosenInThePopUpAreKept) {
    RegisterCommands commands({*db, file.fileId, user.userId, clock, false});
    {
        TransactionEditor editor = commands.beginAdd({});
        TfrmTransaction dialog(*db, editor, prompter, settings, clock);
        EXPECT_EQ(dialog.activeControl(), QStringLiteral("Date"));
        // Actions are found by their shown text: 'Amount' picks the first field, and 'New Payee
        // Prompt' turns the payee prompt on.
        for (QAction* a : dialog.findChildren<QAction*>()) {
            if (a->text() == QLatin1String("Amount") || a->text() == QLatin1String("New Payee Prompt")) {
                a->trigger();
            }
        }
        // The dialog is rejected, yet the choices are kept, as the settings read next show.
        dialog.reject();
    }
    EXPECT_EQ(settings.ReadSettingString(QStringLiteral("General"), QStringLiteral("Active Control"), {}),
              QStringLiteral("Amount"));
    EXPECT_TRUE(settings.ReadSettingBool(QStringLiteral("General"), QStringLiteral("New Payee"), false));
    TransactionEditor editor = commands.beginAdd({});
    TfrmTransaction next(*db, editor, prompter, settings, clock);
    EXPECT_EQ(next.activeControl(), QStringLiteral("Amount"));
    EXPECT_TRUE(next.editor().settings().promptPayee);
}

// What the windows store stays English while they show translated texts.
TEST_F(ListWindows, TranslatedNamesAreShownButNeverStored) {
    // While this translator lives, shown texts carry « » around them, as the checks below expect.
    const test::MarkingTranslator marks;
    RegisterCommands commands({*db, file.fileId, user.userId, clock, false});
    {
        TransactionEditor editor = commands.beginAdd({});
        TfrmTransaction dialog(*db, editor, prompter, settings, clock);
        int chosen = 0;
        for (QAction* a : dialog.findChildren<QAction*>()) {
            // Only the translated text matches, which proves the choices are shown translated
            // while 'Amount' is what gets stored.
            if (a->text() == QStringLiteral("«Amount»")) {
                a->trigger();
                ++chosen;
            }
        }
        ASSERT_EQ(chosen, 1) << "the first-field choices are shown translated";
        EXPECT_EQ(dialog.activeControl(), QStringLiteral("Amount"));
        dialog.reject();
    }
    EXPECT_EQ(settings.ReadSettingString(QStringLiteral("General"), QStringLiteral("Active Control"), {}),
              QStringLiteral("Amount"));
    {
        TransactionEditor editor = commands.beginAdd({});
        TfrmTransaction next(*db, editor, prompter, settings, clock);
        EXPECT_EQ(next.activeControl(), QStringLiteral("Amount"));
    }

    // Column titles: the default ones and the stored ones go back to the settings untranslated.
    settings.WriteSettingString(QStringLiteral("Payee Grid"), QStringLiteral("Columns"),
                                QStringLiteral("Payee\t25\tPayee\tF\nPayee2\t25\tPhone\tF"));
    {
        TfrmLookupList payees(*db, ListKind::Payee, prompter, settings);
        EXPECT_EQ(payees.windowTitle(), QStringLiteral("«Payees»"));
        QAbstractItemModel* model = payees.grid()->model();
        EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("«Payee»"));
        payees.accept();
    }
    const QStringList stored =
        settings.ReadSettingString(QStringLiteral("Payee Grid"), QStringLiteral("Columns"), {}).split(u'\n');
    ASSERT_EQ(stored.size(), 2);
    // The window showed «Payee», yet the untranslated title is what went back to the settings.
    EXPECT_EQ(stored[0].section(u'\t', 2, 2), QStringLiteral("Payee"));
    EXPECT_EQ(stored[1].section(u'\t', 2, 2), QStringLiteral("Phone"));
}

TEST_F(ListWindows, NameBoxesStopAtTheirFieldWidthAndTakeOneLine) {
    RegisterCommands commands({*db, file.fileId, user.userId, clock, false});
    TransactionEditor editor = commands.beginAdd({});
    TfrmTransaction dialog(*db, editor, prompter, settings, clock);
    QLineEdit* payee = dialog.box(ListKind::Payee)->lineEdit();
    // The 150 inserted characters are cut to the 100-character field width.
    payee->insert(QString(150, QLatin1Char('x')));
    EXPECT_EQ(payee->text().size(), 100);
    payee->clear();
    // Tab, CR and LF each become a space, so '\r\n' leaves two spaces between Shop and Ltd.
    payee->insert(QStringLiteral("Corner\tShop\r\nLtd"));
    EXPECT_EQ(payee->text(), QStringLiteral("Corner Shop  Ltd"));
    EXPECT_EQ(dialog.box(ListKind::PayType)->lineEdit()->maxLength(), 30);
    EXPECT_EQ(dialog.box(ListKind::Category)->lineEdit()->maxLength(), 50);

    // The memo editor is built on its own, without a parent, to compare its limit with the
    // dialog's.
    TfrmLookupEdit memo(ListKind::Memo, QStringLiteral("Memo"), ListItem{}, false, {}, nullptr);
    memo.nameBox()->insert(QString(150, QLatin1Char('m')));
    EXPECT_EQ(memo.nameBox()->text().size(), 100) << "the list editor and the dialog agree";
}

TEST(LookupComboUi, TheQuestionForATypedNameIsAskedOnceWhenItTakesTheFocus) {
    LookupCombo box(ListKind::Payee);
    int asked = 0;
    box.setNotInList([&](const QString&) {
        ++asked;
        // A message box takes the focus, and the box commits on losing it.
        box.commitText();
        ListItem gym;
        gym.id = QStringLiteral("zlQbq7Bc");
        gym.name = QStringLiteral("Gym");
        box.setItems({gym});
        // The answer names Gym's id, which commitText then takes as currentId.
        return LookupCombo::Answer{gym.id, false};
    });
    box.setEditText(QStringLiteral("Gym"));
    EXPECT_TRUE(box.commitText());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(box.currentId(), QStringLiteral("zlQbq7Bc"));
}
