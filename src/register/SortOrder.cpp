#include "register/SortOrder.h"

#include "interchange/Parser.h"

#include <QCoreApplication>

namespace tv {

QString SortKey::entryText() const {
    return (ascending ? QCoreApplication::translate("SortOrder", "%1= Ascending")
                      : QCoreApplication::translate("SortOrder", "%1= Descending"))
        .arg(sortFieldTitle(name));
}

const std::vector<SortField>& sortFields() {
    static const std::vector<SortField> fields{
        {QStringLiteral(QT_TRANSLATE_NOOP("SortOrder", "Amount")), QStringLiteral("Register.Amount")},
        {QStringLiteral(QT_TRANSLATE_NOOP("SortOrder", "Check No.")), QStringLiteral("Register.CheckNo")},
        {QStringLiteral(QT_TRANSLATE_NOOP("SortOrder", "Cleared Date")),
         QStringLiteral("Register.ClearDate")},
        {QStringLiteral(QT_TRANSLATE_NOOP("SortOrder", "Cleared Time")),
         QStringLiteral("Register.ClearTime")},
        {QStringLiteral(QT_TRANSLATE_NOOP("SortOrder", "Date")), QStringLiteral("Register.TransDate")},
        {QStringLiteral(QT_TRANSLATE_NOOP("SortOrder", "Memo")), QStringLiteral("Memo.Memo")},
        {QStringLiteral(QT_TRANSLATE_NOOP("SortOrder", "Pay Type")), QStringLiteral("Paytype.PayType")},
        {QStringLiteral(QT_TRANSLATE_NOOP("SortOrder", "Payee")), QStringLiteral("Payee.Payee")},
        {QStringLiteral(QT_TRANSLATE_NOOP("SortOrder", "Time")), QStringLiteral("Register.TransTime")},
    };
    return fields;
}

QString sortFieldTitle(const QString& name) {
    return QCoreApplication::translate("SortOrder", name.toUtf8().constData());
}

std::vector<SortKey> readSortString(const QString& sortText) {
    TParser parser;
    parser.DividingString = QStringLiteral(";");
    parser.SetStringToParse(sortText);
    std::vector<SortKey> keys;
    for (QString item : parser.Strings()) {
        item = item.trimmed();
        if (item.startsWith(QLatin1Char('"')) && item.endsWith(QLatin1Char('"')) && item.size() >= 2) {
            item = item.mid(1, item.size() - 2);
        }
        const qsizetype eq = item.indexOf(QLatin1Char('='));
        const QString expression = item.left(eq).trimmed();
        const QString direction = item.mid(eq + 1).trimmed().toUpper();
        for (const SortField& f : sortFields()) {
            if (eq > 0 && expression.compare(f.expression, Qt::CaseInsensitive) == 0 &&
                (direction == QLatin1String("ASC") || direction == QLatin1String("DESC"))) {
                keys.push_back({f.name, direction == QLatin1String("ASC")});
            }
        }
    }
    return keys;
}

QString writeSortString(const std::vector<SortKey>& keys) {
    QStringList items;
    for (const SortKey& k : keys) {
        for (const SortField& f : sortFields()) {
            if (f.name == k.name) {
                items << QStringLiteral("\"%1= %2\"")
                             .arg(f.expression, k.ascending ? QStringLiteral("ASC") : QStringLiteral("DESC"));
            }
        }
    }
    return items.isEmpty() ? QStringLiteral("Register.RegisterID= ASC") : items.join(QLatin1Char(';'));
}

} // namespace tv
