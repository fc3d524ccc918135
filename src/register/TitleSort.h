#pragma once

#include <QString>
#include <optional>

namespace tv {

// The sort expression of one of the seven title-sortable register columns, or empty.
QString titleSortExpression(const QString& field);

// The "Sort" text after a click on a column title: the column's DESC item when the view is
// ordered by exactly its ASC line, else its ASC item. Nothing for a column that does not sort.
std::optional<QString> sortAfterTitleClick(const QString& field, const QString& orderByLine);

// The sort arrow of a title: 2(level-1) ascending, 2(level-1)+1 descending, 14 none.
inline constexpr int kNoSortArrow = 14;
int sortArrowIndex(const QString& field, const QString& sortText, const QString& orderByLine);

} // namespace tv
