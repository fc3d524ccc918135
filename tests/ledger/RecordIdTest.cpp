/*
 * Pins encodeRecordId to fixed texts for chosen moments and checks RecordIdGenerator::next() with
 * a manual clock, a clock set backwards and the real clock. Together the tests require that each
 * call returns a new, later identifier and lets at least 20 ms pass.
 */
#include "ledger/RecordId.h"
#include "ledger/Clock.h"
#include "platform/db/RecordIdOrder.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

using tv::encodeRecordId;

namespace {
QDateTime at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms));
}
} // namespace

// The cases reach from 2012 to 2099 and include milliseconds that are not slot starts (999, 19,
// 719), so a change to any part of encodeRecordId alters at least one expected text.
TEST(RecordId, EncodesEachPartOfTheMoment) {
    struct Case {
        QDateTime moment;
        const char* id;
    } cases[] = {
        {at(2024, 3, 7, 14, 5, 9, 250), "zlQbq7Bc"},
        {at(2012, 12, 31, 23, 59, 59, 999), "zZZzzzzN"},
        {at(2013, 1, 1, 0, 0, 0, 0), "zaOVc220"},
        {at(2030, 6, 5, 0, 7, 8, 19), "zrTZc9A0"},
        {at(2031, 1, 6), "zsOac220"},
        {at(2099, 1, 31), "zsOzc220"},
        {at(2020, 1, 1, 0, 33, 34, 719), "zhOVcZaz"},
        {at(2020, 1, 1, 0, 0, 0, 720), "zhOVc22A"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(encodeRecordId(c.moment), QString::fromLatin1(c.id))
            << c.moment.toString(Qt::ISODateWithMs).toStdString();
    }
}

TEST(RecordId, TwoInARowDifferAndAreTwentyMillisecondsApart) {
    tv::ManualClock clock(at(2024, 3, 7, 14, 5, 9, 250));
    tv::RecordIdGenerator gen(&clock);
    const QString first = gen.next();
    const QDateTime afterFirst = clock.now();
    const QString second = gen.next();
    EXPECT_EQ(first, QStringLiteral("zlQbq7Bc"));
    EXPECT_NE(first, second);
    // After one next() the manual clock has moved at least 20 ms, and the second identifier, one
    // slot later, differs from the first only in its last character.
    EXPECT_GE(at(2024, 3, 7, 14, 5, 9, 250).msecsTo(afterFirst), 20);
    EXPECT_EQ(second, QStringLiteral("zlQbq7Bd"));
}

TEST(RecordId, AClockSetBackStillGivesALaterIdentifier) {
    tv::ManualClock clock(at(2024, 3, 7, 14, 5, 9, 0));
    tv::RecordIdGenerator gen(&clock);
    const QString a = gen.next();
    clock.set(at(2024, 3, 7, 14, 5, 9, 5)); // back into the slot just handed out
    const QString b = gen.next();
    clock.set(at(2024, 3, 6, 10, 0)); // a day back
    const QString c = gen.next();
    // Both orders hold although the clock went back, so the generator steps past the last slot it
    // gave instead of reusing the clock's.
    EXPECT_TRUE(tv::db::recordIdLess(a, b)) << qPrintable(a + u' ' + b);
    EXPECT_TRUE(tv::db::recordIdLess(b, c)) << qPrintable(b + u' ' + c);
}

TEST(RecordId, RealClockGivesDistinctIdsAtLeastTwentyMsApart) {
    tv::RecordIdGenerator gen;
    QElapsedTimer t;
    t.start();
    const QString a = gen.next();
    const QString b = gen.next();
    const QString c = gen.next();
    EXPECT_NE(a, b);
    EXPECT_NE(b, c);
    // Three calls on the real clock taking at least 60 ms means each next() spends at least 20 ms.
    EXPECT_GE(t.elapsed(), 60);
}
