/*
 * Describes register columns through three things: a field-to-title table that also decides which
 * fields may be shown, the default column set, and the stored text form of a column list. Titles
 * are kept untranslated, marked with QT_TRANSLATE_NOOP in the ColumnList context, and translated
 * only by shownColumnTitle. parseRegisterColumns reads the quoted field, width and title items
 * that formatColumnList writes. It falls back to the built-in columns whenever any part is
 * unreadable.
 */
#include "register/ColumnList.h"

#include <QCoreApplication>
#include <QHash>
#include <optional>

namespace tv {

namespace {

const QHash<QString, QString>& titles() {
    // A function-local static, built on first use and shared by every later call.
    static const QHash<QString, QString> t{
        {QStringLiteral("TransDate"), QStringLiteral(QT_TRANSLATE_NOOP("ColumnList", "Date"))},
        {QStringLiteral("TransTime"), QStringLiteral(QT_TRANSLATE_NOOP("ColumnList", "Time"))},
        {QStringLiteral("PayType"), QStringLiteral(QT_TRANSLATE_NOOP("ColumnList", "Pay Type"))},
        {QStringLiteral("CheckNo"), QStringLiteral(QT_TRANSLATE_NOOP("ColumnList", "Check No"))},
        {QStringLiteral("Payee"), QStringLiteral(QT_TRANSLATE_NOOP("ColumnList", "Payee"))},
        {QStringLiteral("Payee2"), QStringLiteral(QT_TRANSLATE_NOOP("ColumnList", "Payee 2"))},
        {QStringLiteral("Payee3"), QStringLiteral(QT_TRANSLATE_NOOP("ColumnList", "Payee 3"))},
        {QStringLiteral("Payee4"), QStringLiteral(QT_TRANSLATE_NOOP("ColumnList", "Payee 4"))},
        {QStringLiteral("Memo"), QStringLiteral(QT_TRANSLATE_NOOP("ColumnList", "Memo"))},
        {QStringLiteral("Description1"), QStringLiteral(QT_TRANSLATE_NOOP("ColumnList", "Description 1"))},
        {QStringLiteral("Description2"), QStringLiteral(QT_TRANSLATE_NOOP("ColumnList", "Description 2"))},
        {QStringLiteral("Description3"), QStringLiteral(QT_TRANSLATE_NOOP("ColumnList", "Description 3"))},
        {QStringLiteral("Note1"), QStringLiteral(QT_TRANSLATE_NOOP("ColumnList", "Note 1"))},
        {QStringLiteral("Note2"), QStringLiteral(QT_TRANSLATE_NOOP("ColumnList", "Note 2"))},
        {QStringLiteral("Note3"), QStringLiteral(QT_TRANSLATE_NOOP("ColumnList", "Note 3"))},
        {QStringLiteral("Category"), QStringLiteral(QT_TRANSLATE_NOOP("ColumnList", "Category"))},
        {QStringLiteral("Subcategory"), QStringLiteral(QT_TRANSLATE_NOOP("ColumnList", "Subcategory"))},
        {QStringLiteral("Amount"), QStringLiteral(QT_TRANSLATE_NOOP("ColumnList", "Amount"))},
        {QStringLiteral("IncomeCalc"), QStringLiteral(QT_TRANSLATE_NOOP("ColumnList", "Income"))},
        {QStringLiteral("ExpenseCalc"), QStringLiteral(QT_TRANSLATE_NOOP("ColumnList", "Expense"))},
        {QStringLiteral("Balance"), QStringLiteral(QT_TRANSLATE_NOOP("ColumnList", "Balance"))},
        {QStringLiteral("Bank"), QStringLiteral(QT_TRANSLATE_NOOP("ColumnList", "Bank"))},
        {QStringLiteral("ClearDate"), QStringLiteral(QT_TRANSLATE_NOOP("ColumnList", "Cleared"))},
        {QStringLiteral("ClearTime"), QStringLiteral(QT_TRANSLATE_NOOP("ColumnList", "Clear Time"))},
        {QStringLiteral("Tag"), QStringLiteral(QT_TRANSLATE_NOOP("ColumnList", "Tag"))},
        {QStringLiteral("Print"), QStringLiteral(QT_TRANSLATE_NOOP("ColumnList", "Printed"))},
        {QStringLiteral("Tax"), QStringLiteral(QT_TRANSLATE_NOOP("ColumnList", "Tax"))},
        {QStringLiteral("CategoryID"), QStringLiteral(QT_TRANSLATE_NOOP("ColumnList", "CategoryID"))},
        {QStringLiteral("SubcategoryID"), QStringLiteral(QT_TRANSLATE_NOOP("ColumnList", "SubcategoryID"))},
    };
    return t;
}

// Splits "a","b","c", into the texts between the quotes; a doubled quote stands for one.
std::optional<QStringList> quotedItems(const QString& text) {
    // E.g. "a", "b""c", yields {a, b"c}. Between items only commas and whitespace may appear; any
    // other character or an unclosed quote gives nullopt, and empty text gives an empty list.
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
    // The fallback list, used whenever the stored text cannot be parsed.
    static const std::vector<GridColumn> columns{
        {QStringLiteral("TransDate"), 7, QStringLiteral(QT_TRANSLATE_NOOP("ColumnList", "Date"))},
        {QStringLiteral("PayType"), 9, QStringLiteral(QT_TRANSLATE_NOOP("ColumnList", "Pay Type"))},
        {QStringLiteral("CheckNo"), 9, QStringLiteral(QT_TRANSLATE_NOOP("ColumnList", "Check No."))},
        {QStringLiteral("Payee"), 18, QStringLiteral(QT_TRANSLATE_NOOP("ColumnList", "Payee"))},
        {QStringLiteral("Memo"), 18, QStringLiteral(QT_TRANSLATE_NOOP("ColumnList", "Memo"))},
        {QStringLiteral("IncomeCalc"), 8, QStringLiteral(QT_TRANSLATE_NOOP("ColumnList", "Income"))},
        {QStringLiteral("ExpenseCalc"), 8, QStringLiteral(QT_TRANSLATE_NOOP("ColumnList", "Expense"))},
        {QStringLiteral("Balance"), 8, QStringLiteral(QT_TRANSLATE_NOOP("ColumnList", "Balance"))},
        {QStringLiteral("Bank"), 8, QStringLiteral(QT_TRANSLATE_NOOP("ColumnList", "Bank"))},
        {QStringLiteral("ClearDate"), 7, QStringLiteral(QT_TRANSLATE_NOOP("ColumnList", "Cleared"))},
    };
    return columns;
}

QString registerFieldTitle(const QString& field) {
    // Unknown fields are returned as their own name.
    return titles().value(field, field);
}

bool isShowableRegisterField(const QString& field) {
    return titles().contains(field);
}

QString shownColumnTitle(const QString& title) {
    // title must be the untranslated text; when no translation is loaded, Qt returns it unchanged.
    return QCoreApplication::translate("ColumnList", title.toUtf8().constData());
}

std::vector<GridColumn> parseRegisterColumns(const QString& stored) {
    const QString text = stored.trimmed();
    // Every stored item holds tabs, so text without one cannot be a column list.
    if (text.isEmpty() || !text.contains(QLatin1Char('\t'))) {
        return builtInRegisterColumns();
    }
    // The rename happens before parsing, so a stored Select field reads as Tag, which titles()
    // knows.
    const auto items = quotedItems(QString(text).replace(QStringLiteral("Select"), QStringLiteral("Tag")));
    // Also covers text whose only tabs lie outside quotes, which quotedItems reads as no items.
    if (!items || items->isEmpty()) {
        return builtInRegisterColumns();
    }
    std::vector<GridColumn> columns;
    for (const QString& item : *items) {
        const QStringList parts = item.split(QLatin1Char('\t'));
        bool ok = false;
        const int width = parts.value(1).toInt(&ok);
        // One bad item discards the whole list. Each item needs a field, width and title, a width
        // from 1 to 1000, and a known field. Parts after the third, such as the F that
        // formatColumnList appends, are ignored; e.g. "Payee\t18\tPayee\tF" gives {Payee, 18,
        // Payee}.
        if (parts.size() < 3 || !ok || width <= 0 || width > 1000 || !isShowableRegisterField(parts[0])) {
            return builtInRegisterColumns();
        }
        columns.push_back({parts[0], width, parts[2]});
    }
    return columns;
}

QString formatColumnList(const std::vector<GridColumn>& columns) {
    // Each column becomes field, width, title and F joined by tabs, with inner quotes doubled,
    // wrapped in quotes and followed by a comma, the last one too. parseRegisterColumns accepts
    // that trailing comma. An empty vector gives empty text, which parses back to the built-in
    // columns.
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
