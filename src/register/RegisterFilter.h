#pragma once

#include "register/RegisterModel.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace tv {

// A filter of the register: conditions on fields of the view's rows, tested in memory, never SQL.
// A condition's text is one or more alternatives joined by "or", each of terms joined by "and".
// A term is "null" (the field is empty), a pattern with the wildcards "%" and "_", a comparison
// ("<", "<=", ">", ">=", "=" before a value) or else a text the field must start with. Letter case
// never matters, also in comparisons. A blank condition, or a blank part of one, takes no part.
// Values are compared in their written forms: dates "yyyy-mm-dd", times "hh:mm", amounts "1234.50",
// check numbers as digits, Expense and Print "Yes" or "No".
struct FilterCondition {
    QString field; // one of filterFields()
    QString text;
};

struct RegisterFilter {
    QString name;
    bool matchAll = true; // all conditions must hold; otherwise any one
    std::vector<FilterCondition> conditions;

    bool isEmpty() const { return conditions.empty(); }
};

// The fields a filter may test, as the view names them.
const QStringList& filterFields();
// What the filter dialog calls a field, in the user's language.
QString filterFieldTitle(const QString& field);

// Checks a filter: empty text when every field is known and every term can be read.
QString filterProblem(const RegisterFilter& filter);

// The predicate of a filter that passed filterProblem(); an empty filter shows every row.
RowFilter makeRowFilter(const RegisterFilter& filter);

} // namespace tv
