/*
 * Maps the stored English rule names to a table of step sizes and works out each next date from
 * the one rule that matches. Every lookup finds a rule by its exact text in kRules, so
 * repeatValues, repeatTitle, isRepeatValue and nextOccurrence all use the same fourteen entries in
 * the same order. Only the table's names are marked for translation: the stored value stays
 * English and is translated only for display.
 */
#include "schedule/RepeatRule.h"

#include <QCoreApplication>

namespace tv {

namespace {

// Fields are filled by position in kRules, so their order matters. A rule with every step left at
// zero never moves its date.
struct Rule {
    const char* name;
    int days = 0;   // a fixed number of days
    int months = 0; // whole months
    int week = 0;   // the same weekday in this week of a month
    bool year = false;
};

const Rule kRules[] = {
    {QT_TRANSLATE_NOOP("RepeatRule", "Once")},
    {QT_TRANSLATE_NOOP("RepeatRule", "Weekly"), 7},
    {QT_TRANSLATE_NOOP("RepeatRule", "Biweekly"), 14},
    {QT_TRANSLATE_NOOP("RepeatRule", "15 Days"), 15},
    {QT_TRANSLATE_NOOP("RepeatRule", "28 Days"), 28},
    {QT_TRANSLATE_NOOP("RepeatRule", "30 Days"), 30},
    {QT_TRANSLATE_NOOP("RepeatRule", "Monthly"), 0, 1},
    {QT_TRANSLATE_NOOP("RepeatRule", "Bimonthly"), 0, 2},
    {QT_TRANSLATE_NOOP("RepeatRule", "Quarterly"), 0, 3},
    {QT_TRANSLATE_NOOP("RepeatRule", "Annually"), 0, 0, 0, true},
    {QT_TRANSLATE_NOOP("RepeatRule", "Monthly Week 1"), 0, 0, 1},
    {QT_TRANSLATE_NOOP("RepeatRule", "Monthly Week 2"), 0, 0, 2},
    {QT_TRANSLATE_NOOP("RepeatRule", "Monthly Week 3"), 0, 0, 3},
    {QT_TRANSLATE_NOOP("RepeatRule", "Disabled")},
};

// Exact, case-sensitive match against the English name, so a translated title or any other text
// gives nullptr.
const Rule* findRule(const QString& repeat) {
    for (const Rule& rule : kRules) {
        if (repeat == QLatin1String(rule.name)) {
            return &rule;
        }
    }
    return nullptr;
}

QDate sameWeekdayInWeek(const QDate& date, int week) {
    // Every month has weeks 1 to 4, so this ends within five steps.
    QDate next = date.addDays(7);
    while (weekOfMonth(next) != week) {
        next = next.addDays(7);
    }
    return next;
}

} // namespace

const QStringList& repeatValues() {
    // Built once on the first call and reused after that, in kRules order.
    static const QStringList values = [] {
        QStringList list;
        for (const Rule& rule : kRules) {
            list << QLatin1String(rule.name);
        }
        return list;
    }();
    return values;
}

QString repeatTitle(const QString& repeat) {
    const Rule* rule = findRule(repeat);
    return rule ? QCoreApplication::translate("RepeatRule", rule->name) : repeat;
}

bool isRepeatValue(const QString& repeat) {
    return findRule(repeat) != nullptr;
}

bool isPostedRepeat(const QString& repeat) {
    return isRepeatValue(repeat) && repeat != kRepeatDisabled;
}

int weekOfMonth(const QDate& date) {
    // dayOfWeek runs from Monday 1 to Sunday 7, so this lands on the Thursday of the date's
    // Monday-to-Sunday week; a Sunday steps back three days. A Thursday on day 10 gives (10 - 1) /
    // 7 + 1 = 2.
    const QDate thursday = date.addDays(4 - date.dayOfWeek());
    return (thursday.day() - 1) / 7 + 1;
}

std::optional<QDate> nextOccurrence(const QDate& date, const QString& repeat) {
    const Rule* rule = findRule(repeat);
    if (!rule || !date.isValid()) {
        return std::nullopt;
    }
    // The checks run days, then months, then year, then week; each table entry sets at most one of
    // them.
    if (rule->days > 0) {
        return date.addDays(rule->days);
    }
    // Qt cuts the day to the end of a shorter month (31 January + 1 month is 28 February).
    if (rule->months > 0) {
        return date.addMonths(rule->months);
    }
    if (rule->year) {
        return date.addYears(1);
    }
    if (rule->week > 0) {
        return sameWeekdayInWeek(date, rule->week);
    }
    return std::nullopt; // "Once" and "Disabled"
}

} // namespace tv
