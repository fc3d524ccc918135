#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace tv {

// One key of the register's sort order.
struct SortKey {
    QString name; // the field's English name, "Payee"
    bool ascending = true;

    QString entryText() const; // as the sort dialog shows it, "Payee= Ascending" in English
};

// The nine fields a sort order may use: English name and the view's expression.
struct SortField {
    QString name;
    QString expression;
};
const std::vector<SortField>& sortFields();
// A field's name in the user's language.
QString sortFieldTitle(const QString& name);

// The keys of a "Sort" text; the manual order (the default or an empty text) has none, and keys
// that name no sort field are left out.
std::vector<SortKey> readSortString(const QString& sortText);
// The "Sort" text of the keys: each "expression= ASC" or "= DESC" in double quotes, separated by
// ";"; no keys give the manual order "Register.RegisterID= ASC".
QString writeSortString(const std::vector<SortKey>& keys);

} // namespace tv
