/*
 * Tests runPostingPass, which turns templates that have come due into rows of the due table and
 * moves each template's next date forward. The fixture supplies a database, a user, an open file
 * and a clock that can be set. scope() limits a pass to that user and file, and pass() runs one
 * for today and returns how many due rows it made. dueDates() and nextDate() read the results
 * back. The tests cover catching up on missed dates, days of notice, one-off and non-posting
 * rules, scope filtering, all-or-nothing posting per template, write locking, and the order of the
 * new identifiers.
 */
#include "schedule/PostingPass.h"
#include "platform/db/DbError.h"
#include "platform/db/RecordIdOrder.h"
#include "platform/prompt/Prompter.h"
#include "schedule/RepeatRule.h"
#include "schedule/ScheduleFixture.h"

using namespace tv;

namespace {

class PostingPass : public test::ScheduleFixture {
protected:
    // A pass only considers templates whose user and file match these.
    PostingScope scope() const { return {user.userId, file.fileId}; }
    int pass() { return runPostingPass(*db, scope(), today()); }
    QStringList dueDates() {
        QStringList dates;
        // Sorting DueDate as text gives date order because the stored dates are ISO strings, the
        // same format iso() produces for the comparisons.
        db::Statement st(*db, QStringLiteral("SELECT DueDate FROM due ORDER BY DueDate"));
        while (st.step()) {
            dates << st.text(0);
        }
        return dates;
    }
    // Dereferences the loaded template, so it only works while the template still exists.
    QDate nextDate(const QString& id) { return loadReoccur(*db, id)->nextDate; }
};

QString iso(const QDate& date) {
    return date.toString(Qt::ISODate);
}

} // namespace

TEST_F(PostingPass, ALateWeeklyTemplateMakesOneDueRowPerMissedWeek) {
    // The template's next date is three weeks ago. A pass posts days -21, -14, -7 and today, four
    // rows, and moves the next date to one week after today.
    const QString id = addTemplate(rent(QStringLiteral("Weekly"), today().addDays(-21)));
    EXPECT_EQ(pass(), 4);
    EXPECT_EQ(dueDates(), (QStringList{iso(today().addDays(-21)), iso(today().addDays(-14)),
                                       iso(today().addDays(-7)), iso(today())}));
    EXPECT_EQ(nextDate(id), today().addDays(7));
    // The first due row must carry the template's user, file, pay type, payee, amount, expense and
    // tax values. Reviewed and Cleared start false.
    db::Statement st(*db, QStringLiteral("SELECT UserID, FileID, PayTypeID, PayeeID, Amount, Expense, Tax, "
                                         "Reviewed, Cleared FROM due LIMIT 1"));
    ASSERT_TRUE(st.step());
    EXPECT_EQ(st.text(0), user.userId);
    EXPECT_EQ(st.text(1), file.fileId);
    EXPECT_EQ(st.text(2), payTypeId(QStringLiteral("Online")));
    EXPECT_EQ(st.text(3), payee(QStringLiteral("Landlord")));
    EXPECT_EQ(st.int64(4), Money::fromCents(95000).raw());
    EXPECT_EQ(st.boolean(5), true);
    EXPECT_EQ(st.boolean(6), true);
    EXPECT_EQ(st.boolean(7), false);
    EXPECT_EQ(st.boolean(8), false);
    EXPECT_TRUE(hasUnreviewedDue(*db, scope()));
    // The next date is now in the future, so a repeat pass on the same day has nothing to post.
    EXPECT_EQ(pass(), 0) << "a second pass on the same day finds nothing new";
}

TEST_F(PostingPass, DaysOfNoticeCountOncePerPass) {
    // Both templates fall due in three days. With 3 days of notice, 3 ≤ 3 and it posts now. With 2
    // days of notice it must wait.
    const QString three = addTemplate(rent(QStringLiteral("Monthly"), today().addDays(3), 3));
    const QString two = addTemplate(rent(QStringLiteral("Monthly"), today().addDays(3), 2));
    EXPECT_EQ(pass(), 1);
    EXPECT_EQ(dueDates(), QStringList{iso(today().addDays(3))});
    EXPECT_EQ(nextDate(three), today().addDays(3).addMonths(1));
    EXPECT_EQ(nextDate(two), today().addDays(3));
    clock.set(clock.now().addDays(1));
    // After one day the date is two days away, which falls within 2 days of notice. That template
    // posts and moves forward a month.
    EXPECT_EQ(pass(), 1) << "two days of notice: due the next day";
    EXPECT_EQ(nextDate(two), today().addDays(2).addMonths(1));

    // Ten days of notice on a weekly rule would reach the following week too; it waits for its pass.
    const QString weekly = addTemplate(rent(QStringLiteral("Weekly"), today().addDays(3), 10));
    // The weekly template posts only its date at day +3. Its next date becomes day +10, even
    // though that is also within ten days of notice.
    EXPECT_EQ(pass(), 1);
    EXPECT_EQ(nextDate(weekly), today().addDays(10));
}

TEST_F(PostingPass, OnceMakesOneDueRowAndGoes) {
    // A Once template whose date is long past still makes a single row. It is then deleted rather
    // than moved forward.
    const QString id = addTemplate(rent(QStringLiteral("Once"), today().addDays(-40)));
    EXPECT_EQ(pass(), 1);
    EXPECT_FALSE(loadReoccur(*db, id).has_value());
    EXPECT_EQ(dueDates(), QStringList{iso(today().addDays(-40))});
}

TEST_F(PostingPass, TemplatesOutsideTheScopeMakeNothing) {
    ReoccurRecord otherFile = rent(QStringLiteral("Weekly"), today().addDays(-7));
    otherFile.fileId = QStringLiteral("zOtherFl");
    ReoccurRecord otherUser = rent(QStringLiteral("Weekly"), today().addDays(-7));
    otherUser.userId = QStringLiteral("zOtherUs");
    // Four templates that must be skipped: one Disabled, one whose rule name is not a valid rule
    // ("Fortnightly"), one for another file and one for another user. All keep their next dates.
    const QString ids[] = {addTemplate(rent(QStringLiteral("Disabled"), today().addDays(-7))),
                           addTemplate(rent(QStringLiteral("Fortnightly"), today().addDays(-7))),
                           addTemplate(otherFile), addTemplate(otherUser)};
    EXPECT_EQ(pass(), 0);
    for (const QString& id : ids) {
        EXPECT_EQ(nextDate(id), today().addDays(-7));
    }
    EXPECT_FALSE(hasUnreviewedDue(*db, scope()));
}

TEST_F(PostingPass, ATemplateWithoutAFilePostsIntoTheOpenFile) {
    ReoccurRecord r = rent(QStringLiteral("Monthly"), today());
    // With an empty file id, the template posts into the file of the pass's scope.
    r.fileId.clear();
    addTemplate(r);
    EXPECT_EQ(pass(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT FileID FROM due")), file.fileId);
}

TEST_F(PostingPass, ATemplateIsPostedWholeOrNotAtAllAndTheOthersGoOn) {
    const QString refused = addTemplate(rent(QStringLiteral("Weekly"), today().addDays(-14)));
    ReoccurRecord other = rent(QStringLiteral("Monthly"), today().addDays(-1));
    other.payeeId = payee(QStringLiteral("Phone company"));
    const QString posted = addTemplate(other);
    // This trigger aborts any insert dated today. The weekly template would post -14, -7 and
    // today. Because the third insert fails, its first two rows are rolled back too and its next
    // date stays where it was. The monthly template still posts.
    db->exec(QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE INSERT ON due WHEN NEW.DueDate = '%1' "
                            "BEGIN SELECT RAISE(ABORT, 'disk full'); END")
                 .arg(iso(today())));
    EXPECT_EQ(pass(), 1);
    EXPECT_EQ(dueDates(), QStringList{iso(today().addDays(-1))});
    EXPECT_EQ(nextDate(refused), today().addDays(-14)) << "left for the next pass";
    EXPECT_EQ(nextDate(posted), today().addDays(-1).addMonths(1));
    db->exec(QStringLiteral("DROP TRIGGER refuse"));
    // Once the trigger is dropped, the weekly template posts all three of its dates.
    EXPECT_EQ(pass(), 3);
}

TEST_F(PostingPass, APassWithNothingDueTakesNoWriteLock) {
    addTemplate(rent(QStringLiteral("Monthly"), today().addDays(5)));
    // A second connection to the same data folder starts a write transaction, so it holds the
    // write lock.
    const auto other = openDataFolder(tmp.path()); // another program writing the data folder
    other->exec(QStringLiteral("BEGIN IMMEDIATE"));
    // With a 20 ms busy timeout, a pass that tried to write would soon hit the other connection's
    // lock. Returning 0 shows it never tried.
    db->exec(QStringLiteral("PRAGMA busy_timeout = 20"));
    EXPECT_EQ(pass(), 0);
    other->exec(QStringLiteral("ROLLBACK"));
}

// Records what a pass reports.
struct RecordedProgress : Progress {
    // Keeps every percentage and status the pass reports, in order, so they can be checked
    // afterwards.
    void setPercent(int percent) override { percents << percent; }
    void setStatus(const QString& text) override { statuses << text; }
    QList<int> percents;
    QStringList statuses;
};

TEST_F(PostingPass, ThousandsOfRowsWaitForNoIdentifierAndFollowTheOrderTheyWereMade) {
    for (int i = 0; i < 20; ++i) {
        // Each weekly template starts three years back. That is 1095 or 1096 days, or 156 whole
        // weeks, and with the starting date included it makes 157 rows per template.
        ReoccurRecord r = rent(QStringLiteral("Weekly"), today().addYears(-3));
        r.payeeId = payee(QStringLiteral("Payee %1").arg(i));
        addTemplate(r);
    }
    const QDateTime before = clock.now();
    RecordedProgress progress;
    const int made = runPostingPass(*db, scope(), today(), progress);
    EXPECT_EQ(made, 20 * 157);
    // The fixture clock has not moved, so making these identifiers did not wait on the clock once
    // per row.
    EXPECT_EQ(clock.now(), before) << "no wait per identifier";
    EXPECT_EQ(progress.percents.last(), 100);
    EXPECT_TRUE(std::is_sorted(progress.percents.begin(), progress.percents.end()));
    EXPECT_EQ(progress.statuses, QStringList{QStringLiteral("Posting due transactions")});
    // The order the rows were written in is the table's own (rowid) order.
    QStringList ids;
    // rowid order is the order the rows were inserted.
    db::Statement st(*db, QStringLiteral("SELECT DueID FROM due ORDER BY rowid"));
    while (st.step()) {
        ids << st.text(0);
    }
    ASSERT_EQ(ids.size(), made);
    // The predicate flags the first pair that is not strictly increasing. Reaching end() means the
    // identifiers follow insertion order with no ties.
    EXPECT_TRUE(std::adjacent_find(ids.begin(), ids.end(), [](const QString& a, const QString& b) {
                    return !db::recordIdLess(a, b);
                }) == ids.end());
    // An identifier made after the pass must sort after every identifier the pass made.
    EXPECT_TRUE(db::recordIdLess(ids.last(), NewRecordID())) << "a single identifier comes after the pass's";
}
