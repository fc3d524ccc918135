#include "schedule/DueReview.h"
#include "entry/Transaction.h"
#include "platform/db/DbError.h"
#include "platform/db/RecordIdOrder.h"
#include "platform/db/Transaction.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "schedule/ScheduleFixture.h"
#include "schedule/ScheduleGridModel.h"

#include <QAbstractItemModelTester>

using namespace tv;
using Kind = ScriptedPrompter::Kind;

namespace {

class DueReviewTest : public test::ScheduleFixture {
protected:
    PostingScope scope() const { return {user.userId, file.fileId}; }
    QStringList ids(const DueReview& review, DueView view) {
        QStringList out;
        for (const DueRow& r : review.rows(view)) {
            out << r.dueId;
        }
        return out;
    }
    bool reviewed(const QString& dueId) {
        return scalar(QStringLiteral("SELECT Reviewed FROM due WHERE DueID = '%1'").arg(dueId)) ==
               QLatin1String("1");
    }
    bool exists(const QString& dueId) {
        return !scalar(QStringLiteral("SELECT DueID FROM due WHERE DueID = '%1'").arg(dueId)).isEmpty();
    }
    bool memoryTableExists() {
        return db->tableExists(QStringLiteral("duememory"), QStringLiteral("Memory"));
    }

    ScriptedPrompter prompter;
};

} // namespace

TEST_F(DueReviewTest, ShowsTheFilesRowsByViewInDueDateOrder) {
    const QString later = addDue({.date = today()});
    const QString earlier = addDue({.date = today().addDays(-3)});
    const QString seen = addDue({.date = today().addDays(-9), .reviewed = true});
    addDue({.date = today(), .fileId = QStringLiteral("zOtherFl")});
    addDue({.date = today(), .userId = QStringLiteral("zOtherUs")});
    DueReview review(*db, scope());
    EXPECT_TRUE(memoryTableExists());
    EXPECT_EQ(ids(review, DueView::Unreviewed), (QStringList{earlier, later}));
    EXPECT_EQ(ids(review, DueView::Reviewed), QStringList{seen});
    EXPECT_EQ(ids(review, DueView::All), (QStringList{seen, earlier, later}));
    const DueRow first = review.rows(DueView::Unreviewed).front();
    EXPECT_EQ(first.payType, QStringLiteral("Check"));
    EXPECT_EQ(first.payee, QStringLiteral("Landlord"));
    EXPECT_EQ(first.amount, Money::fromCents(1000));
    EXPECT_FALSE(first.selected);
}

TEST_F(DueReviewTest, ClosingWithoutTicksMarksTheShownRowsReviewed) {
    const QString a = addDue({.date = today()});
    const QString b = addDue({.date = today().addDays(-1)});
    {
        DueReview review(*db, scope());
        EXPECT_TRUE(review.close(today(), false).isEmpty());
    }
    EXPECT_TRUE(reviewed(a));
    EXPECT_TRUE(reviewed(b));
    EXPECT_FALSE(hasUnreviewedDue(*db, scope()));
    EXPECT_FALSE(memoryTableExists()) << "the working table goes with the review";
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM register")), 0);
}

TEST_F(DueReviewTest, TickedChecksAreNumberedOnInDueDateOrderAndTagged) {
    addCheck(1040);
    const QString second = addDue({.date = today()});
    const QString first = addDue({.date = today().addDays(-2), .cleared = true});
    const QString left = addDue({.date = today().addDays(-1), .payType = QStringLiteral("Online")});
    DueReview review(*db, scope());
    review.setSelected(second, true);
    review.setSelected(first, true);
    const QStringList entered = review.close(today(), false);
    ASSERT_EQ(entered.size(), 2);
    const auto a = loadTransaction(*db, entered[0]);
    const auto b = loadTransaction(*db, entered[1]);
    EXPECT_EQ(a->transDate, today().addDays(-2));
    EXPECT_EQ(a->checkNo, 1041);
    EXPECT_EQ(b->checkNo, 1042);
    EXPECT_EQ(a->clearDate, today()) << "cleared today, not on its due date";
    EXPECT_FALSE(a->clearTime.isValid());
    EXPECT_FALSE(b->clearDate.isValid());
    EXPECT_FALSE(a->transTime.isValid());
    EXPECT_EQ(a->tag, true);
    EXPECT_FALSE(a->print);
    EXPECT_EQ(a->amount, Money::fromCents(1000));
    EXPECT_EQ(a->expense, true);
    EXPECT_EQ(a->fileId, file.fileId);
    EXPECT_FALSE(exists(first));
    EXPECT_FALSE(exists(second));
    EXPECT_TRUE(reviewed(left));
}

TEST_F(DueReviewTest, TicksHoldAcrossViewsAndReviewedRowsCanBeEntered) {
    const QString fresh = addDue({.date = today(), .payType = QStringLiteral("Online")});
    const QString old =
        addDue({.date = today().addDays(-5), .payType = QStringLiteral("Online"), .reviewed = true});
    DueReview review(*db, scope());
    review.setAllSelected(DueView::Unreviewed, true);
    review.setAllSelected(DueView::Reviewed, true);
    EXPECT_TRUE(review.rows(DueView::All).at(1).selected);
    review.setAllSelected(DueView::Reviewed, false);
    EXPECT_TRUE(review.rows(DueView::Unreviewed).front().selected) << "other views keep their ticks";
    review.setSelected(old, true);
    EXPECT_EQ(review.close(today(), false).size(), 2);
    EXPECT_FALSE(exists(fresh));
    EXPECT_FALSE(exists(old));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM register WHERE CheckNo IS NULL AND Tag = 1")), 2);
}

TEST_F(DueReviewTest, DeleteSelectedAsksAndTakesOnlyTheViewsTickedRows) {
    const QString fresh = addDue({.date = today()});
    const QString other = addDue({.date = today().addDays(-1)});
    const QString old = addDue({.date = today().addDays(-5), .reviewed = true});
    DueReview review(*db, scope());
    review.setSelected(old, true);
    EXPECT_FALSE(review.deleteSelected(DueView::Unreviewed, prompter)) << "nothing ticked here: no question";
    EXPECT_TRUE(prompter.shown().empty());
    review.setSelected(fresh, true);
    prompter.answer(false).answer(true);
    EXPECT_FALSE(review.deleteSelected(DueView::Unreviewed, prompter));
    EXPECT_TRUE(exists(fresh));
    EXPECT_TRUE(review.deleteSelected(DueView::Unreviewed, prompter));
    EXPECT_EQ(prompter.texts(Kind::Confirm), (QStringList{QStringLiteral("Delete selected due items?"),
                                                          QStringLiteral("Delete selected due items?")}));
    EXPECT_FALSE(exists(fresh));
    EXPECT_TRUE(exists(other));
    EXPECT_TRUE(exists(old));
    EXPECT_EQ(ids(review, DueView::Unreviewed), QStringList{other});
    EXPECT_TRUE(review.rows(DueView::Reviewed).front().selected);
}

TEST_F(DueReviewTest, WithoutThePromptEveryUnreviewedRowIsEnteredAndReviewedOnesWait) {
    addDue({.date = today()});
    addDue({.date = today().addDays(-1)});
    const QString old = addDue({.date = today().addDays(-5), .reviewed = true});
    const QStringList entered = enterAllDue(*db, scope(), today(), false);
    EXPECT_EQ(entered.size(), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM due")), 1);
    EXPECT_TRUE(exists(old));
    EXPECT_FALSE(memoryTableExists());
}

TEST_F(DueReviewTest, AFailedCloseEntersNothingAndMarksNothing) {
    const QString a = addDue({.date = today()});
    const QString b = addDue({.date = today().addDays(1)});
    const QString c = addDue({.date = today().addDays(2)});
    db->exec(QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE INSERT ON register WHEN NEW.TransDate = '%1' "
                            "BEGIN SELECT RAISE(ABORT, 'disk full'); END")
                 .arg(today().addDays(1).toString(Qt::ISODate)));
    DueReview review(*db, scope());
    review.setSelected(a, true);
    review.setSelected(b, true);
    EXPECT_THROW(review.close(today(), false), db::DbError);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM register")), 0);
    EXPECT_TRUE(exists(a));
    EXPECT_FALSE(reviewed(c));
    EXPECT_TRUE(review.rows(DueView::Unreviewed).front().selected) << "the ticks stay for another try";
}

TEST(ScheduleGridModel, TicksColoursAndAlignment) {
    ScheduleGridModel model(dueTitles(), {7});
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setColors(Qt::darkGreen, Qt::red);
    DueRow income;
    income.dueId = QStringLiteral("zlQbq7Bc");
    income.dueDate = QDate(2026, 12, 13);
    income.amount = Money::fromCents(123456);
    income.selected = true;
    DueRow expense = income;
    expense.dueId = QStringLiteral("zlQbq7Bd");
    expense.expense = true;
    expense.selected = false;
    model.setLines(dueLines({income, expense}, QLocale(QLocale::English, QLocale::UnitedStates)));
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Select"));
    EXPECT_EQ(model.index(0, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(model.index(1, 0).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_EQ(model.index(0, 1).data().toString(), QStringLiteral("12/13/2026"));
    EXPECT_EQ(model.index(0, 7).data().toString(), QStringLiteral("$1,234.56"));
    EXPECT_EQ(model.index(0, 3).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::darkGreen));
    EXPECT_EQ(model.index(1, 3).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_TRUE(model.index(0, 7).data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight);
    EXPECT_EQ(model.rowOf(QStringLiteral("zlQbq7Bd")), 1);
}

TEST_F(DueReviewTest, ClosingThousandsWaitsForNoIdentifierAndNumbersChecksOn) {
    addCheck(1040);
    db::Transaction tx(*db); // one commit for the setup
    for (int i = 0; i < 1000; ++i) {
        addDue({.date = today().addDays(-i / 10),
                .payType = i % 2 ? QStringLiteral("Check") : QStringLiteral("ATM")});
    }
    tx.commit();
    DueReview review(*db, scope());
    review.setAllSelected(DueView::All, true);
    const QDateTime before = clock.now();
    const QStringList entered = review.close(today(), false);
    EXPECT_EQ(clock.now(), before) << "no wait per identifier";
    ASSERT_EQ(entered.size(), 1000);
    EXPECT_TRUE(std::adjacent_find(entered.begin(), entered.end(), [](const QString& a, const QString& b) {
                    return !db::recordIdLess(a, b);
                }) == entered.end());
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT min(CheckNo) || '-' || max(CheckNo) || '-' || count(DISTINCT CheckNo) "
                              "FROM register WHERE CheckNo > 1040")),
        QStringLiteral("1041-1540-500"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM due")), 0);
}

// The closing numbers its checks from one reading of the file; each number must be what NextCheckNo
// would have said at that point, by number and by date, with due dates before and after the file's
// last check.
TEST_F(DueReviewTest, CheckNumberingFollowsNextCheckNoRowByRow) {
    const int offsets[] = {-40, -30, -5, -30, 0, -60, 0, 3};
    for (const bool byDate : {false, true}) {
        db->exec(QStringLiteral("DELETE FROM register"));
        addCheck(1040); // dated 30 days ago
        addCheck(7);
        CheckNumbering numbering(*db, file.fileId, byDate);
        for (const int offset : offsets) {
            const QDate date = today().addDays(offset);
            const qint64 expected = NextCheckNo(*db, file.fileId, byDate);
            const qint64 got = numbering.take(date);
            EXPECT_EQ(got, expected) << "by date " << byDate << ", offset " << offset;
            TransactionRecord r;
            r.registerId = NewRecordID();
            r.fileId = file.fileId;
            r.transDate = date;
            r.checkNo = got;
            r.amount = Money::fromCents(100);
            insertTransaction(*db, r);
        }
    }
}
