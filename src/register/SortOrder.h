#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace tv {

// One key of the register's sort order as the sort dialog shows it.
struct SortKey {
    QString name; // the display name, "Payee"
    bool ascending = true;

    QString entryText() const; // "Payee= Ascending"
};

// The nine fields a sort order may use: display name and the view's expression.
struct SortField {
    QString name;
    QString expression;
};
const std::vector<SortField>& sortFields();

// The keys of a "Sort" text; the manual order (the default or an empty text) has none, and keys
// that name no sort field are left out.
std::vector<SortKey> readSortString(const QString& sortText);
// The "Sort" text of the keys: each "expression= ASC" or "= DESC" in double quotes, separated by
// ";"; no keys give the manual order "Register.RegisterID= ASC".
QString writeSortString(const std::vector<SortKey>& keys);
// The key a sort dialog entry's text stands for.
SortKey sortKeyFromEntry(const QString& entryText);

} // namespace tv
