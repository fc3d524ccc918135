#include "register/SortOrder.h"

#include "interchange/Parser.h"

namespace tv {

namespace {

const QString kAscending = QStringLiteral("= Ascending");
const QString kDescending = QStringLiteral("= Descending");

} // namespace

QString SortKey::entryText() const {
    return name + (ascending ? kAscending : kDescending);
}

const std::vector<SortField>& sortFields() {
    static const std::vector<SortField> fields{
        {QStringLiteral("Amount"), QStringLiteral("Register.Amount")},
        {QStringLiteral("Check No."), QStringLiteral("Register.CheckNo")},
        {QStringLiteral("Cleared Date"), QStringLiteral("Register.ClearDate")},
        {QStringLiteral("Cleared Time"), QStringLiteral("Register.ClearTime")},
        {QStringLiteral("Date"), QStringLiteral("Register.TransDate")},
        {QStringLiteral("Memo"), QStringLiteral("Memo.Memo")},
        {QStringLiteral("Pay Type"), QStringLiteral("Paytype.PayType")},
        {QStringLiteral("Payee"), QStringLiteral("Payee.Payee")},
        {QStringLiteral("Time"), QStringLiteral("Register.TransTime")},
    };
    return fields;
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

SortKey sortKeyFromEntry(const QString& entryText) {
    if (entryText.endsWith(kDescending)) {
        return {entryText.chopped(kDescending.size()), false};
    }
    return {entryText.endsWith(kAscending) ? entryText.chopped(kAscending.size()) : entryText, true};
}

} // namespace tv
