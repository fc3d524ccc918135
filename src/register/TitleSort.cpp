#include "register/TitleSort.h"

#include <QStringList>
#include <array>

namespace tv {

namespace {

struct Sortable {
    const char* field;
    const char* expression;
};

constexpr std::array<Sortable, 7> kSortable{{
    {"TransDate", "Register.TransDate"},
    {"PayType", "Paytype.PayType"},
    {"CheckNo", "Register.CheckNo"},
    {"Payee", "Payee.Payee"},
    {"Memo", "Memo.Memo"},
    {"Amount", "Register.Amount"},
    {"ClearDate", "Register.ClearDate"},
}};

QString orderLine(const QString& expression, const char* direction) {
    return QStringLiteral("ORDER BY Register.FileID ASC, %1 %2, Register.RegisterID ASC")
        .arg(expression, QLatin1String(direction));
}

} // namespace

QString titleSortExpression(const QString& field) {
    for (const auto& s : kSortable) {
        if (field == QLatin1String(s.field)) {
            return QString::fromLatin1(s.expression);
        }
    }
    return {};
}

std::optional<QString> sortAfterTitleClick(const QString& field, const QString& orderByLine) {
    const QString expression = titleSortExpression(field);
    if (expression.isEmpty()) {
        return std::nullopt;
    }
    const bool ascendingNow = orderByLine == orderLine(expression, "ASC");
    return QStringLiteral("\"%1= %2\"")
        .arg(expression, ascendingNow ? QStringLiteral("DESC") : QStringLiteral("ASC"));
}

int sortArrowIndex(const QString& field, const QString& sortText, const QString& orderByLine) {
    if (sortText.contains(QLatin1Char(';'))) {
        const QStringList items = sortText.split(QLatin1Char(';'));
        for (int i = 0; i < items.size() && i < 7; ++i) {
            // The item's field part, so that "Payee" does not match "Payee.Payee2".
            const QString itemField =
                QString(items[i]).remove(QLatin1Char('"')).section(QLatin1Char('='), 0, 0).trimmed();
            if (itemField.section(QLatin1Char('.'), 1).compare(field, Qt::CaseInsensitive) == 0) {
                return 2 * i + (items[i].contains(QStringLiteral("ASC")) ? 0 : 1);
            }
        }
        return kNoSortArrow;
    }
    const QString expression = titleSortExpression(field);
    if (expression.isEmpty()) {
        return kNoSortArrow;
    }
    if (orderByLine == orderLine(expression, "ASC")) {
        return 0;
    }
    if (orderByLine == orderLine(expression, "DESC")) {
        return 1;
    }
    return kNoSortArrow;
}

} // namespace tv
