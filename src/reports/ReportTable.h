#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace tv::reports {

// How a field's values are held: Money as qint64 ten-thousandths, Integer as qint64, Flag as bool,
// Date as QDate, Text as QString. A null QVariant is an empty value.
enum class FieldType { Integer, Text, Money, Flag, Date };

struct ReportField {
    QString name;
    FieldType type;
};

// The rows a report layout prints: named, typed columns and rows of values.
class ReportTable {
public:
    ReportTable() = default;
    explicit ReportTable(std::vector<ReportField> fields) : fields_(std::move(fields)) {}

    const std::vector<ReportField>& fields() const { return fields_; }
    // Without regard to case; -1 when there is none.
    int fieldIndex(const QString& name) const;
    std::size_t rowCount() const { return rows_.size(); }
    bool isEmpty() const { return rows_.empty(); }
    const std::vector<QVariant>& row(std::size_t i) const { return rows_[i]; }
    // The value of a named field; a null QVariant for a field the table lacks.
    QVariant value(std::size_t row, const QString& field) const;

    void reserve(std::size_t rows) { rows_.reserve(rows); }
    // A row of one value per field.
    void appendRow(std::vector<QVariant> row) { rows_.push_back(std::move(row)); }
    // Orders the rows by the fields of an index, texts without regard to case and empty values
    // first; rows that tie keep their order.
    void sortBy(const QStringList& indexFields);

private:
    std::vector<ReportField> fields_;
    std::vector<std::vector<QVariant>> rows_;
};

} // namespace tv::reports
