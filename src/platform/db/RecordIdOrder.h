#pragma once

#include <QString>
#include <optional>
#include <string_view>

namespace tv::db {

// Record identifiers end in a millisecond code whose letters (0-9, then a-z, then A-N) do not
// follow byte order. This order ranks that last character by its value, so that identifiers made
// within one second still sort in the order they were made. Every other text compares by bytes.
int compareRecordIds(std::string_view a, std::string_view b);

// The same order over QString, for sorting rows in memory.
bool recordIdLess(const QString& a, const QString& b);

// An identifier of at most eight ASCII characters as an integer that orders as this order does
// (`recordIdOrder`) or by bytes; nothing for any other text.
std::optional<quint64> recordIdKey(QStringView id, bool recordIdOrder = true);
std::optional<quint64> recordIdKey(std::string_view id, bool recordIdOrder = true);

} // namespace tv::db
