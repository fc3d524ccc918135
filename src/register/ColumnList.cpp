#include "register/ColumnList.h"

#include <QHash>
#include <optional>

namespace tv {

namespace {

const QHash<QString, QString>& titles() {
    static const QHash<QString, QString> t{
        {QStringLiteral("TransDate"), QStringLiteral("Date")},
        {QStringLiteral("TransTime"), QStringLiteral("Time")},
        {QStringLiteral("PayType"), QStringLiteral("Pay Type")},
        {QStringLiteral("CheckNo"), QStringLiteral("Check No")},
        {QStringLiteral("Payee"), QStringLiteral("Payee")},
        {QStringLiteral("Payee2"), QStringLiteral("Payee 2")},
        {QStringLiteral("Payee3"), QStringLiteral("Payee 3")},
        {QStringLiteral("Payee4"), QStringLiteral("Payee 4")},
        {QStringLiteral("Memo"), QStringLiteral("Memo")},
        {QStringLiteral("Description1"), QStringLiteral("Description 1")},
        {QStringLiteral("Description2"), QStringLiteral("Description 2")},
        {QStringLiteral("Description3"), QStringLiteral("Description 3")},
        {QStringLiteral("Note1"), QStringLiteral("Note 1")},
        {QStringLiteral("Note2"), QStringLiteral("Note 2")},
        {QStringLiteral("Note3"), QStringLiteral("Note 3")},
        {QStringLiteral("Category"), QStringLiteral("Category")},
        {QStringLiteral("Subcategory"), QStringLiteral("Subcategory")},
        {QStringLiteral("Amount"), QStringLiteral("Amount")},
        {QStringLiteral("IncomeCalc"), QStringLiteral("Income")},
        {QStringLiteral("ExpenseCalc"), QStringLiteral("Expense")},
        {QStringLiteral("Balance"), QStringLiteral("Balance")},
        {QStringLiteral("Bank"), QStringLiteral("Bank")},
        {QStringLiteral("ClearDate"), QStringLiteral("Cleared")},
        {QStringLiteral("ClearTime"), QStringLiteral("Clear Time")},
        {QStringLiteral("Tag"), QStringLiteral("Tag")},
        {QStringLiteral("Print"), QStringLiteral("Printed")},
        {QStringLiteral("Tax"), QStringLiteral("Tax")},
        {QStringLiteral("CategoryID"), QStringLiteral("CategoryID")},
        {QStringLiteral("SubcategoryID"), QStringLiteral("SubcategoryID")},
    };
    return t;
}

// Splits "a","b","c", into the texts between the quotes; a doubled quote stands for one.
std::optional<QStringList> quotedItems(const QString& text) {
    QStringList items;
    QString current;
    bool inside = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (inside) {
            if (c == QLatin1Char('"') && i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                current += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                inside = false;
                items << current;
                current.clear();
            } else {
                current += c;
            }
        } else if (c == QLatin1Char('"')) {
            inside = true;
        } else if (c != QLatin1Char(',') && !c.isSpace()) {
            return std::nullopt;
        }
    }
    if (inside) {
        return std::nullopt;
    }
    return items;
}

} // namespace

const std::vector<GridColumn>& builtInRegisterColumns() {
    static const std::vector<GridColumn> columns{
        {QStringLiteral("TransDate"), 7, QStringLiteral("Date")},
        {QStringLiteral("PayType"), 9, QStringLiteral("Pay Type")},
        {QStringLiteral("CheckNo"), 9, QStringLiteral("Check No.")},
        {QStringLiteral("Payee"), 18, QStringLiteral("Payee")},
        {QStringLiteral("Memo"), 18, QStringLiteral("Memo")},
        {QStringLiteral("IncomeCalc"), 8, QStringLiteral("Income")},
        {QStringLiteral("ExpenseCalc"), 8, QStringLiteral("Expense")},
        {QStringLiteral("Balance"), 8, QStringLiteral("Balance")},
        {QStringLiteral("Bank"), 8, QStringLiteral("Bank")},
        {QStringLiteral("ClearDate"), 7, QStringLiteral("Cleared")},
    };
    return columns;
}

QString registerFieldTitle(const QString& field) {
    return titles().value(field, field);
}

bool isShowableRegisterField(const QString& field) {
    return titles().contains(field);
}

std::vector<GridColumn> parseRegisterColumns(const QString& stored) {
    const QString text = stored.trimmed();
    if (text.isEmpty() || !text.contains(QLatin1Char('\t'))) {
        return builtInRegisterColumns();
    }
    const auto items = quotedItems(QString(text).replace(QStringLiteral("Select"), QStringLiteral("Tag")));
    if (!items || items->isEmpty()) {
        return builtInRegisterColumns();
    }
    std::vector<GridColumn> columns;
    for (const QString& item : *items) {
        const QStringList parts = item.split(QLatin1Char('\t'));
        bool ok = false;
        const int width = parts.value(1).toInt(&ok);
        if (parts.size() < 3 || !ok || width <= 0 || width > 1000 || !isShowableRegisterField(parts[0])) {
            return builtInRegisterColumns();
        }
        columns.push_back({parts[0], width, parts[2]});
    }
    return columns;
}

QString formatColumnList(const std::vector<GridColumn>& columns) {
    QString out;
    for (const GridColumn& c : columns) {
        QString item = c.field + QLatin1Char('\t') + QString::number(c.width) + QLatin1Char('\t') + c.title +
                       QStringLiteral("\tF");
        out +=
            QLatin1Char('"') + item.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QStringLiteral("\",");
    }
    return out;
}

} // namespace tv
