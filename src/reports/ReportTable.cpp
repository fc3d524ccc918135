/*
 * Finds fields by name without regard to case and orders rows by several fields, comparing each by
 * its type and putting empty values first.
 */
#include "reports/ReportTable.h"

#include <QDate>
#include <algorithm>

namespace tv::reports {

namespace {

int compareValues(const QVariant& a, const QVariant& b, FieldType type) {
    if (a.isNull() || b.isNull()) {
        // An empty value sorts before any other: a null and b set gives 0 - 1 = -1, and two nulls
        // tie at 0.
        return int(b.isNull()) - int(a.isNull());
    }
    switch (type) {
    case FieldType::Text:
        return a.toString().compare(b.toString(), Qt::CaseInsensitive);
    case FieldType::Flag:
        return int(a.toBool()) - int(b.toBool());
    case FieldType::Date: {
        // The Julian day difference is reduced to its sign, so a large gap never has to fit into
        // the int result.
        const qint64 d = a.toDate().toJulianDay() - b.toDate().toJulianDay();
        return d < 0 ? -1 : (d > 0 ? 1 : 0);
    }
    case FieldType::Integer:
    case FieldType::Money:
        break;
    }
    // Integer and Money are both held as qint64 and compare numerically.
    const qint64 x = a.toLongLong();
    const qint64 y = b.toLongLong();
    return x < y ? -1 : (x > y ? 1 : 0);
}

} // namespace

int ReportTable::fieldIndex(const QString& name) const {
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        if (fields_[i].name.compare(name, Qt::CaseInsensitive) == 0) {
            return int(i);
        }
    }
    return -1;
}

QVariant ReportTable::value(std::size_t row, const QString& field) const {
    const int i = fieldIndex(field);
    return i < 0 ? QVariant() : rows_[row][std::size_t(i)];
}

void ReportTable::sortBy(const QStringList& indexFields) {
    std::vector<int> columns;
    for (const QString& f : indexFields) {
        // An index field the table lacks is skipped, and the sort uses the rest.
        if (const int i = fieldIndex(f); i >= 0) {
            columns.push_back(i);
        }
    }
    std::stable_sort(rows_.begin(), rows_.end(), [&](const auto& a, const auto& b) {
        for (int c : columns) {
            const auto i = std::size_t(c);
            if (const int r = compareValues(a[i], b[i], fields_[i].type); r != 0) {
                return r < 0;
            }
        }
        // A tie on every index field returns false, which keeps the ordering strict as stable_sort
        // needs.
        return false;
    });
}

} // namespace tv::reports
