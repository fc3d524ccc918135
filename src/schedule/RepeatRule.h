#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace tv {

inline const QString kRepeatOnce = QStringLiteral("Once");
inline const QString kRepeatDisabled = QStringLiteral("Disabled");

// The fourteen repeat rules of a reoccurring transaction, in the order the editor lists them. These
// English names are what the reoccur table stores.
const QStringList& repeatValues();
// A rule as windows show it, in the user's language; a text that is no rule as it is.
QString repeatTitle(const QString& repeat);
bool isRepeatValue(const QString& repeat);
// Whether the posting pass takes a template with this rule: any listed rule but "Disabled". A text
// that is no rule would never move its date, so it counts as switched off.
bool isPostedRepeat(const QString& repeat);

// The occurrence that follows `date`; nothing for "Once", "Disabled" and any text that is no rule.
std::optional<QDate> nextOccurrence(const QDate& date, const QString& repeat);

// Weeks run Monday to Sunday and belong to the month of their Thursday; this is the week's number
// within that month (1 to 5).
int weekOfMonth(const QDate& date);

} // namespace tv
