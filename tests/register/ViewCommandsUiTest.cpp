#include "entry/LookupLists.h"
#include "entry/Transaction.h"
#include "ledger/RecordId.h"
#include "ledger/SettingsStore.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "register/ui/RegisterGrid.h"
#include "register/ui/TfrmFilter.h"
#include "register/ui/TfrmFind.h"
#include "register/ui/TfrmMain.h"
#include "register/ui/TfrmSettings.h"
#include "register/ui/TfrmSort.h"
#include "support/LedgerFixture.h"
#include "support/MarkingTranslator.h"
#include "support/ModalDriver.h"
#include "support/ProgramStart.h"

#include <QAction>
#include <QBrush>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <cmath>

using namespace tv;
using namespace tv::ui;
using Kind = ScriptedPrompter::Kind;

namespace {

class ViewCommandsUi : public test::LedgerFixture {
protected:
    void SetUp() override {
        LedgerFixture::SetUp();
        const std::pair<const char*, qint64> rows[] = {{"Acme", 15000}, {"Acme", 5000}, {"Bank", 20000}};
        for (const auto& [payee, cents] : rows) {
            TransactionRecord r;
            r.registerId = NewRecordID();
            r.fileId = file.fileId;
            r.transDate = QDate(2024, 1, 5);
            r.payeeId = addPayee(QString::fromLatin1(payee));
            r.amount = Money::fromCents(cents);
            r.expense = true;
            insertTransaction(*db, r);
        }
    }
    QString addPayee(const QString& name) {
        for (const ListItem& item : listItems(*db, ListKind::Payee)) {
            if (item.name == name) {
                return item.id;
            }
        }
        return addListItem(*db, ListKind::Payee, name);
    }
    TfrmMain* open() {
        db.reset();
        start = test::startProgram(tmp.path(), tmp.path(), settings, prompter);
        TfrmMain* w = start->start();
        db = openDataFolder(tmp.path());
        return w;
    }
    void restart(TfrmMain* w) {
        w->close();
        start.reset();
    }

    SettingsStore settings{tmp.file(QStringLiteral("Tessavorn.ini"))};
    ScriptedPrompter prompter;
    std::unique_ptr<TessavornStart> start;
};

} // namespace

TEST_F(ViewCommandsUi, ASavedFilterIsAppliedKeptAcrossARestartAndCancelled) {
    TfrmMain* w = open();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->model().rowCount(), 3);
    test::whenModal<TfrmFilter>([](TfrmFilter* d) {
        d->conditionBox(QStringLiteral("Payee"))->setText(QStringLiteral("a"));
        d->conditionBox(QStringLiteral("Amount"))->setText(QStringLiteral(">abc"));
        d->accept();
        EXPECT_TRUE(d->isVisible()) << "a condition that cannot be read keeps the dialog open";
        d->conditionBox(QStringLiteral("Amount"))->setText(QStringLiteral(">100"));
        d->accept();
    });
    prompter.answer(std::optional<QString>(QStringLiteral("Big A")));
    w->actions().action(Cmd::CreateFilter)->trigger();
    EXPECT_EQ(prompter.texts(Kind::TextInput), QStringList{QStringLiteral("Filter Name|Name of Filter?")});
    ASSERT_EQ(w->model().rowCount(), 1) << prompter.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(w->model().rowAt(0).amount, Money::fromCents(15000));
    EXPECT_EQ(w->statusText(2), QStringLiteral("Filter is Big A"));
    EXPECT_EQ(w->footerText(1), QStringLiteral("Actual ($400.00)")) << "totals count the hidden rows";

    restart(w);
    w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->model().rowCount(), 1) << "the active filter comes back at the next start";
    w->actions().action(Cmd::CancelFilter)->trigger();
    EXPECT_EQ(w->model().rowCount(), 3);
    EXPECT_EQ(w->statusText(2), QStringLiteral("No Filter"));

    // Deleting the name in the list and then cancelling keeps it; Ok loads the chosen one.
    test::whenModal<TfrmSelectFilter>([this](TfrmSelectFilter* d) {
        prompter.answer(true);
        d->removeSelected();
        EXPECT_EQ(d->removedNames(), QStringList{QStringLiteral("Big A")});
        d->reject();
    });
    w->actions().action(Cmd::LoadFilter)->trigger();
    EXPECT_EQ(w->model().rowCount(), 3);
    test::whenModal<TfrmSelectFilter>([](TfrmSelectFilter* d) { d->accept(); });
    w->actions().action(Cmd::LoadFilter)->trigger();
    EXPECT_EQ(w->model().rowCount(), 1);
    EXPECT_EQ(w->statusText(2), QStringLiteral("Filter is Big A"));
    EXPECT_EQ(prompter.texts(Kind::Error),
              QStringList{QStringLiteral("The condition on Amount cannot be read: >abc")});
}

TEST_F(ViewCommandsUi, CancellingTheNameOrFindingNoSavedFiltersLeavesNoFilter) {
    TfrmMain* w = open();
    ASSERT_NE(w, nullptr);
    w->actions().action(Cmd::LoadFilter)->trigger();
    EXPECT_EQ(prompter.texts(Kind::Information),
              QStringList{QStringLiteral("You do not have any saved filters.")});
    test::whenModal<TfrmFilter>([](TfrmFilter* d) {
        d->conditionBox(QStringLiteral("Payee"))->setText(QStringLiteral("Bank"));
        d->accept();
    });
    prompter.answer(std::optional<QString>());
    w->actions().action(Cmd::CreateFilter)->trigger();
    EXPECT_EQ(w->model().rowCount(), 3);
    EXPECT_EQ(w->statusText(2), QStringLiteral("No Filter"));
}

TEST_F(ViewCommandsUi, AFilterThatCannotBeSavedKeepsWhatWasTypedAndTheFilterInForce) {
    TfrmMain* w = open();
    ASSERT_NE(w, nullptr);
    test::whenModal<TfrmFilter>([](TfrmFilter* d) {
        d->conditionBox(QStringLiteral("Payee"))->setText(QStringLiteral("Acme"));
        d->accept();
    });
    prompter.answer(std::optional<QString>(QStringLiteral("Acme")));
    w->actions().action(Cmd::CreateFilter)->trigger();
    ASSERT_EQ(w->model().rowCount(), 2);

    // A folder where the file should be: it can be neither read nor written.
    const QString path = tmp.path() + QStringLiteral("bin/filter.txt");
    const QByteArray saved = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    ASSERT_FALSE(saved.isEmpty());
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir().mkpath(path));
    bool keptOpen = false;
    test::whenModal<TfrmFilter>([&](TfrmFilter* d) {
        d->conditionBox(QStringLiteral("Payee"))->setText(QStringLiteral("Bank"));
        d->accept();
        keptOpen = d->isVisible();
        EXPECT_EQ(d->conditionBox(QStringLiteral("Payee"))->text(), QStringLiteral("Bank"));
        EXPECT_EQ(w->model().rowCount(), 2) << "the filter in force stays while the window is open";
        // Once the file can be written, Ok saves what was typed.
        QDir(path).removeRecursively();
        test::writeFile(path, saved);
        d->accept();
    });
    prompter.answer(std::optional<QString>(QStringLiteral("Bank")));
    prompter.answer(std::optional<QString>(QStringLiteral("Bank")));
    w->actions().action(Cmd::CreateFilter)->trigger();
    EXPECT_TRUE(keptOpen);
    EXPECT_EQ(prompter.texts(Kind::Error),
              QStringList{QStringLiteral("The filter could not be saved in %1.").arg(path)});
    EXPECT_EQ(prompter.texts(Kind::TextInput).size(), 3);
    EXPECT_EQ(w->model().rowCount(), 1);
    EXPECT_EQ(w->statusText(2), QStringLiteral("Filter is Bank"));
}

TEST_F(ViewCommandsUi, TheFilterWindowsHelpTextIsReadable) {
    TfrmFilter dialog({}, prompter);
    QLabel* help = nullptr;
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        help = label->text().contains(QStringLiteral("stands for any text")) ? label : help;
    }
    ASSERT_NE(help, nullptr);
    help->resize(help->sizeHint());
    const QImage image = help->grab().toImage();
    // The text's darkest pixel against the background around it, as the contrast ratio of the
    // accessibility guidelines measures them.
    const auto luminance = [](QColor c) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    double darkest = 1.0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            darkest = std::min(darkest, luminance(image.pixelColor(x, y)));
        }
    }
    const double background = luminance(image.pixelColor(0, 0));
    EXPECT_GE((background + 0.05) / (darkest + 0.05), 4.5);
}

TEST_F(ViewCommandsUi, SortOkWhileTheDatabaseIsLockedKeepsAndStoresTheOldOrder) {
    TfrmMain* w = open();
    ASSERT_NE(w, nullptr);
    w->session().db->exec(QStringLiteral("PRAGMA busy_timeout = 20"));
    const auto sortByPayeeDescending = [](TfrmSort* d) {
        d->descendingButton()->setChecked(true);
        const auto payee = d->availableList()->findItems(QStringLiteral("Payee"), Qt::MatchExactly);
        if (payee.size() != 1) {
            ADD_FAILURE() << "the window opens on the order in force";
            d->reject();
            return;
        }
        d->availableList()->setCurrentItem(payee.front());
        d->addField();
        d->accept();
    };
    const auto payees = [w] {
        QStringList out;
        for (int r = 0; r < w->model().rowCount(); ++r) {
            out << w->model().rowAt(r).payee();
        }
        return out;
    };
    const QStringList before = payees();
    auto other = openDataFolder(tmp.path());
    other->exec(QStringLiteral("BEGIN EXCLUSIVE"));
    test::whenModal<TfrmSort>(sortByPayeeDescending);
    w->actions().action(Cmd::Sort)->trigger();
    EXPECT_EQ(prompter.texts(Kind::Error).size(), 1);
    EXPECT_EQ(payees(), before);
    EXPECT_EQ(w->settings().sort, QStringLiteral("Register.RegisterID= ASC"));
    EXPECT_EQ(
        settings.ReadSettingString(QStringLiteral("General"), QStringLiteral("Sort"), QStringLiteral("-")),
        QStringLiteral("-"));
    EXPECT_TRUE(w->actions().action(Cmd::MoveUp)->isEnabled());

    other->exec(QStringLiteral("ROLLBACK"));
    test::whenModal<TfrmSort>(sortByPayeeDescending);
    w->actions().action(Cmd::Sort)->trigger();
    EXPECT_EQ(payees(),
              (QStringList{QStringLiteral("Bank"), QStringLiteral("Acme"), QStringLiteral("Acme")}));
    EXPECT_EQ(settings.ReadSettingString(QStringLiteral("General"), QStringLiteral("Sort"), {}),
              QStringLiteral("\"Payee.Payee= DESC\""));
}

TEST_F(ViewCommandsUi, ATitleClickWhileTheDatabaseIsLockedKeepsAndStoresTheOldOrder) {
    settings.WriteSettingBool(QStringLiteral("General"), QStringLiteral("Title Sort"), true);
    TfrmMain* w = open();
    ASSERT_NE(w, nullptr);
    w->session().db->exec(QStringLiteral("PRAGMA busy_timeout = 20"));
    const QString shownBefore = w->lastRefresh().orderByLine;
    auto other = openDataFolder(tmp.path());
    other->exec(QStringLiteral("BEGIN EXCLUSIVE"));
    emit w->grid()->header()->sectionClicked(w->model().columnOf(QStringLiteral("Payee")));
    EXPECT_EQ(prompter.texts(Kind::Error).size(), 1);
    EXPECT_EQ(w->lastRefresh().orderByLine, shownBefore);
    EXPECT_EQ(w->settings().sort, QStringLiteral("Register.RegisterID= ASC"));
    EXPECT_EQ(
        settings.ReadSettingString(QStringLiteral("General"), QStringLiteral("Sort"), QStringLiteral("-")),
        QStringLiteral("-"));

    other->exec(QStringLiteral("ROLLBACK"));
    emit w->grid()->header()->sectionClicked(w->model().columnOf(QStringLiteral("Payee")));
    EXPECT_NE(w->lastRefresh().orderByLine, shownBefore);
    EXPECT_EQ(settings.ReadSettingString(QStringLiteral("General"), QStringLiteral("Sort"), {}),
              w->settings().sort);
}

TEST_F(ViewCommandsUi, SettingsOkKeepsTheSelectedRow) {
    TfrmMain* w = open();
    ASSERT_NE(w, nullptr);
    w->choosers().color = [](const QColor&, const QString&) { return QColor(10, 20, 30); };
    const std::function<void(TfrmSettings*)> changes[] = {
        [](TfrmSettings* d) { d->columnList()->item(1)->setCheckState(Qt::Unchecked); },
        [](TfrmSettings* d) { d->chooseColor(2); },
        [](TfrmSettings* d) { d->box(QStringLiteral("Show Indicator"))->setChecked(true); },
        [](TfrmSettings* d) {
            d->box(QStringLiteral("Do not show a Bank Running Total when Cleared Date is not set"))->toggle();
        },
        [](TfrmSettings*) {},
    };
    int i = 0;
    for (const auto& change : changes) {
        w->grid()->selectVisibleRow(1);
        const QString selected = w->selectedRegisterId();
        test::whenModal<TfrmSettings>([&](TfrmSettings* d) {
            change(d);
            d->accept();
        });
        w->actions().action(Cmd::Settings)->trigger();
        EXPECT_EQ(w->selectedRegisterId(), selected) << "change " << i;
        ++i;
    }
}

TEST_F(ViewCommandsUi, TheSortDialogOrdersByPayeeThenDateDescending) {
    TransactionRecord late;
    late.registerId = NewRecordID();
    late.fileId = file.fileId;
    late.transDate = QDate(2024, 3, 1);
    late.payeeId = addPayee(QStringLiteral("Acme"));
    late.amount = Money::fromCents(100);
    late.expense = true;
    insertTransaction(*db, late);
    TfrmMain* w = open();
    ASSERT_NE(w, nullptr);
    test::whenModal<TfrmSort>([](TfrmSort* d) {
        EXPECT_EQ(d->orderList()->count(), 0);
        d->availableList()->setCurrentRow(d->availableList()->row(
            d->availableList()->findItems(QStringLiteral("Payee"), Qt::MatchExactly).front()));
        d->addField();
        d->descendingButton()->setChecked(true);
        d->availableList()->setCurrentRow(d->availableList()->row(
            d->availableList()->findItems(QStringLiteral("Date"), Qt::MatchExactly).front()));
        d->addField();
        EXPECT_EQ(d->availableList()->count(), 7);
        d->accept();
    });
    w->actions().action(Cmd::Sort)->trigger();
    ASSERT_EQ(w->model().rowCount(), 4);
    QStringList seen;
    for (int r = 0; r < 4; ++r) {
        seen << w->model().rowAt(r).payee() + QLatin1Char(' ') +
                    w->model().rowAt(r).transDate.toString(Qt::ISODate);
    }
    EXPECT_EQ(seen.front(), QStringLiteral("Acme 2024-03-01"));
    EXPECT_EQ(seen.back(), QStringLiteral("Bank 2024-01-05"));
    EXPECT_FALSE(w->actions().action(Cmd::MoveUp)->isEnabled());
    EXPECT_EQ(settings.ReadSettingString(QStringLiteral("General"), QStringLiteral("Sort"), {}),
              QStringLiteral("\"Payee.Payee= ASC\";\"Register.TransDate= DESC\""));
}

TEST_F(ViewCommandsUi, FindAsYouTypeAndPickATransaction) {
    TfrmMain* w = open();
    ASSERT_NE(w, nullptr);
    test::whenModal<TfrmFind>([](TfrmFind* d) {
        EXPECT_EQ(d->results().rowCount(), 3) << "an empty search lists the file";
        d->searchBox()->setText(QStringLiteral("acme"));
        EXPECT_EQ(d->results().rowCount(), 2);
        d->searchBox()->setText(QStringLiteral("200"));
        ASSERT_EQ(d->results().rowCount(), 1);
        EXPECT_EQ(d->results().data(d->results().index(0, 6), Qt::ForegroundRole).value<QBrush>().color(),
                  QColor(Qt::blue));
        EXPECT_EQ(d->results().data(d->results().index(0, 3), Qt::ForegroundRole).value<QBrush>().color(),
                  QColor(Qt::black));
        d->scopeButton(FindScope::Cleared)->setChecked(true);
        EXPECT_EQ(d->results().rowCount(), 0);
        d->scopeButton(FindScope::All)->setChecked(true);
        d->accept();
    });
    w->actions().action(Cmd::Find)->trigger();
    EXPECT_EQ(w->model().rowAt(w->grid()->currentVisibleRow()).payee(), QStringLiteral("Bank"));
}

TEST_F(ViewCommandsUi, SettingsCancelKeepsColoursButNotColumnsAndOkRebuildsThem) {
    TfrmMain* w = open();
    ASSERT_NE(w, nullptr);
    const QColor chosen(10, 20, 30);
    w->choosers().color = [&](const QColor&, const QString&) { return chosen; };
    const std::size_t columnsBefore = w->model().columns().size();
    test::whenModal<TfrmSettings>([](TfrmSettings* d) {
        d->chooseColor(1); // Income Text Color
        d->columnList()->item(0)->setCheckState(Qt::Unchecked);
        d->box(QStringLiteral("Show Indicator"))->setChecked(true);
        d->reject();
    });
    w->actions().action(Cmd::Settings)->trigger();
    EXPECT_EQ(w->settings().colors.income, chosen) << "Cancel still keeps the colour";
    EXPECT_TRUE(w->settings().indicator);
    EXPECT_EQ(w->model().columns().size(), columnsBefore) << "Cancel leaves the columns";
    EXPECT_EQ(settings.ReadSettingColor(QStringLiteral("Main Grid Color"), QStringLiteral("Income"), {}),
              chosen);

    test::whenModal<TfrmSettings>([](TfrmSettings* d) {
        for (int i = 0; i < d->columnList()->count(); ++i) {
            d->columnList()->item(i)->setCheckState(d->columnList()->item(i)->text() == QLatin1String("Memo")
                                                        ? Qt::Unchecked
                                                        : d->columnList()->item(i)->checkState());
        }
        d->printerList()->setCurrentRow(0); // whatever printers this machine has
        d->accept();
    });
    w->actions().action(Cmd::Settings)->trigger();
    EXPECT_EQ(w->model().columns().size(), columnsBefore - 1);
    EXPECT_EQ(w->model().columnOf(QStringLiteral("Memo")), -1);
    EXPECT_EQ(
        settings.ReadSettingString(QStringLiteral("General"), QStringLiteral("Printer"), QStringLiteral("x")),
        QString())
        << "Use Default Printer stores an empty Printer";
}

TEST_F(ViewCommandsUi, TranslatedSortAndSettingsWindowsStoreWhatTheyStoreInEnglish) {
    const test::MarkingTranslator marks;
    TfrmMain* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->model().headerData(0, Qt::Horizontal, Qt::DisplayRole), QStringLiteral("«Date»"));
    test::whenModal<TfrmSort>([](TfrmSort* d) {
        for (const char* shown : {"«Payee»", "«Date»"}) {
            const auto found = d->availableList()->findItems(QString::fromUtf8(shown), Qt::MatchExactly);
            ASSERT_EQ(found.size(), 1) << shown;
            d->availableList()->setCurrentItem(found.front());
            d->addField();
            d->descendingButton()->setChecked(true);
        }
        EXPECT_EQ(d->orderList()->item(0)->text(), QStringLiteral("««Payee»= Ascending»"));
        d->orderList()->setCurrentRow(1);
        d->removeField();
        d->availableList()->setCurrentItem(
            d->availableList()->findItems(QStringLiteral("«Date»"), Qt::MatchExactly).front());
        d->addField();
        d->accept();
    });
    w->actions().action(Cmd::Sort)->trigger();
    EXPECT_EQ(settings.ReadSettingString(QStringLiteral("General"), QStringLiteral("Sort"), {}),
              QStringLiteral("\"Payee.Payee= ASC\";\"Register.TransDate= DESC\""));

    test::whenModal<TfrmSettings>([](TfrmSettings* d) {
        ASSERT_NE(d->box(QStringLiteral("Show Indicator")), nullptr);
        EXPECT_EQ(d->box(QStringLiteral("Show Indicator"))->text(), QStringLiteral("«Show Indicator»"));
        d->box(QStringLiteral("Show Indicator"))->setChecked(true);
        d->box(QStringLiteral("Prompt on New Memo"))->setChecked(true);
        for (int i = 0; i < d->columnList()->count(); ++i) {
            QListWidgetItem* item = d->columnList()->item(i);
            if (item->text() == QStringLiteral("«Memo»")) {
                item->setCheckState(Qt::Unchecked);
            } else if (item->text() == QStringLiteral("«Payee 2»")) {
                item->setCheckState(Qt::Checked);
            }
        }
        d->accept();
    });
    w->actions().action(Cmd::Settings)->trigger();
    EXPECT_TRUE(w->settings().indicator);
    EXPECT_TRUE(settings.ReadSettingBool(QStringLiteral("General"), QStringLiteral("New Memo"), false));
    EXPECT_EQ(w->model().columnOf(QStringLiteral("Memo")), -1);
    const int added = w->model().columnOf(QStringLiteral("Payee2"));
    ASSERT_GE(added, 0);
    EXPECT_EQ(w->model().columns()[std::size_t(added)].title, QStringLiteral("Payee 2"))
        << "the stored title stays English";
    EXPECT_EQ(w->model().headerData(added, Qt::Horizontal, Qt::DisplayRole), QStringLiteral("«Payee 2»"));
}

TEST_F(ViewCommandsUi, QuickColourAndFontCommandsChangeOneValueAtOnce) {
    TfrmMain* w = open();
    ASSERT_NE(w, nullptr);
    QString title;
    QColor answer(1, 2, 3);
    w->choosers().color = [&](const QColor&, const QString& t) {
        title = t;
        return answer;
    };
    w->actions().action(Cmd::ColorTag)->trigger();
    EXPECT_EQ(title, QStringLiteral("Tag Row Color"));
    EXPECT_EQ(w->settings().colors.tag, answer);
    const QColor income = w->settings().colors.income;
    answer = QColor(); // the dialog was cancelled
    w->actions().action(Cmd::ColorIncome)->trigger();
    EXPECT_EQ(title, QStringLiteral("Income Text Color"));
    EXPECT_EQ(w->settings().colors.income, income);

    w->choosers().font = [](const QFont& current, bool* ok) {
        *ok = true;
        QFont f = current;
        f.setPointSize(17);
        return f;
    };
    w->actions().action(Cmd::TitleFont)->trigger();
    EXPECT_EQ(w->settings().titleFont.size, 17);
    EXPECT_EQ(settings.ReadSettingFont(QStringLiteral("Main Grid Title Font"), 96, 96).size, 17);
    EXPECT_NE(w->settings().gridFont.size, 17);
}
