#include "ReportFixture.h"

#include "ledger/SettingsStore.h"
#include "ledger/ui/DateBox.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "reports/ui/TfrmReports.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace tv;
using namespace tv::reports;
using tv::reports::ui::TfrmReports;

namespace {

QStringList texts(const report::Document& d) {
    QStringList out;
    for (const report::Page& p : d.pages) {
        for (const report::BandPrint& b : p.bands) {
            for (const report::Item& i : b.items) {
                if (const auto* t = std::get_if<report::TextItem>(&i)) {
                    out << t->text;
                }
            }
        }
    }
    return out;
}

class ReportWizard : public test::ReportFixture {
protected:
    std::unique_ptr<TfrmReports> open() {
        ReportSession asked{user.userId, user.name, file.fileId, {}, QLocale::c()};
        auto w = std::make_unique<TfrmReports>(*db, asked, prompter, settings, clock);
        w->setPreview([this](std::unique_ptr<report::Preparation> p, QWidget*) {
            EXPECT_GT(p->pagesReady(), 0) << "the preview opens on a prepared first page";
            while (!p->advance(1000)) {
            }
            shown = std::make_shared<const report::Document>(p->take());
        });
        return w;
    }
    void choose(TfrmReports& w, ReportKind kind) {
        for (int i = 0; i < w.kindList()->count(); ++i) {
            if (ReportKind(w.kindList()->item(i)->data(Qt::UserRole).toInt()) == kind) {
                w.kindList()->setCurrentRow(i);
            }
        }
    }
    void range(TfrmReports& w, QDate begin, QDate end) {
        w.beginBox()->setDate(begin);
        w.endBox()->setDate(end);
    }

    SettingsStore settings{tmp.file(QStringLiteral("Tessavorn.ini"))};
    ScriptedPrompter prompter;
    std::shared_ptr<const report::Document> shown;
};

} // namespace

TEST_F(ReportWizard, ShowsTheCriteriaOfTheKindAndPreviewsItsTotals) {
    auto w = open();
    choose(*w, ReportKind::Category);
    w->goNext();
    ASSERT_TRUE(w->onCriteriaPage());
    EXPECT_EQ(w->nextButton()->text(), QStringLiteral("Preview"));
    EXPECT_TRUE(w->isShown(Criterion::Category));
    EXPECT_FALSE(w->isShown(Criterion::Payee));
    EXPECT_FALSE(w->isShown(Criterion::Show));
    range(*w, QDate(2026, 1, 1), QDate(2026, 12, 31));
    ASSERT_TRUE(w->preview());
    ASSERT_TRUE(shown);
    const QStringList printed = texts(*shown);
    EXPECT_TRUE(printed.contains(QStringLiteral("Income Total:")));
    EXPECT_TRUE(printed.contains(QStringLiteral("Expenses Total:")));
    EXPECT_TRUE(printed.contains(QStringLiteral("Page: 1 of 1")));
    EXPECT_TRUE(prompter.texts().isEmpty()) << prompter.texts().join(QLatin1Char('\n')).toStdString();
}

TEST_F(ReportWizard, NothingInTheRangeSaysSoAndShowsNoPreview) {
    auto w = open();
    choose(*w, ReportKind::Payee);
    w->goNext();
    range(*w, QDate(2001, 1, 1), QDate(2001, 12, 31));
    EXPECT_FALSE(w->preview());
    EXPECT_FALSE(shown);
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("No records to preview.")});
}

TEST_F(ReportWizard, TheRegisterReportIsTheCurrentFilesAndTheKindIsRemembered) {
    {
        auto w = open();
        choose(*w, ReportKind::CheckbookRegister);
        w->goNext();
        EXPECT_FALSE(w->choiceBox(Criterion::File)->isEnabled());
        EXPECT_EQ(w->choiceBox(Criterion::File)->currentData().toString(), file.fileId);
        EXPECT_TRUE(w->isShown(Criterion::Show));
        EXPECT_FALSE(w->isShown(Criterion::Information));
        range(*w, QDate(2026, 1, 1), QDate(2026, 12, 31));
        ASSERT_TRUE(w->preview());
        EXPECT_TRUE(texts(*shown).contains(QStringLiteral("Actual Amount:")));
        w->reject();
    }
    auto again = open();
    ASSERT_NE(again->kindList()->currentItem(), nullptr);
    EXPECT_EQ(ReportKind(again->kindList()->currentItem()->data(Qt::UserRole).toInt()),
              ReportKind::CheckbookRegister);
}
