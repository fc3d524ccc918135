#include "interchange/StagedRow.h"

#include "interchange/ReaderSupport.h"

namespace tv {

StagingLayout StagingLayout::of(ImportFormat format) {
    using C = StagedColumn;
    StagingLayout layout;
    layout.format = format;
    switch (format) {
    case ImportFormat::Qif:
        layout.columns = {C::Select, C::Duplicate, C::Date,   C::PayType, C::Payee,
                          C::Memo,   C::Category,  C::Income, C::Expense, C::ClearDate};
        break;
    case ImportFormat::Csv:
        layout.columns = {C::Select,       C::Duplicate,    C::Date,        C::PayType, C::Payee,
                          C::Payee2,       C::Payee3,       C::Payee4,      C::Memo,    C::Income,
                          C::Expense,      C::ClearDate,    C::Note1,       C::Note2,   C::Note3,
                          C::Description1, C::Description2, C::Description3};
        break;
    default:
        layout.columns = {C::Select, C::Duplicate, C::Date,    C::PayType,  C::Payee,
                          C::Memo,   C::Income,    C::Expense, C::ClearDate};
        break;
    }
    return layout;
}

bool StagingLayout::has(StagedColumn c) const {
    return std::find(columns.begin(), columns.end(), c) != columns.end();
}

QString StagingLayout::title(StagedColumn c) const {
    static const char* const titles[] = {
        "Select",  "Duplicate?", "Date",          "Pay Type",      "Payee",        "Payee 2", "Payee 3",
        "Payee 4", "Memo",       "Category",      "Income",        "Expense",      "Cleared", "Note 1",
        "Note 2",  "Note 3",     "Description 1", "Description 2", "Description 3"};
    return QString::fromLatin1(titles[int(c)]);
}

int StagingLayout::widthChars(StagedColumn c) const {
    using C = StagedColumn;
    const bool qif = format == ImportFormat::Qif;
    const bool bank = qif || format == ImportFormat::Ofx;
    switch (c) {
    case C::Select:
        return 5;
    case C::Duplicate:
        return 10;
    case C::Date:
    case C::ClearDate:
        return bank ? 9 : 10;
    case C::PayType:
        return 10;
    case C::Payee:
    case C::Memo:
        return qif ? 15 : 18;
    case C::Payee2:
    case C::Payee3:
    case C::Payee4:
        return 18;
    case C::Category:
        return 15;
    case C::Income:
    case C::Expense:
        return qif ? 7 : 9;
    default:
        return 20;
    }
}

StagedAmount stagedAmount(const StagedRow& row) {
    return {row.income ? row.income : row.expense, !row.payType.trimmed().isEmpty()};
}

std::optional<qint64> stagedCheckNo(const QString& payType) {
    const QString p = payType.trimmed();
    if (const auto n = wholeNumber(p); n && *n != -1) {
        return n;
    }
    if (const qsizetype at = p.indexOf(QStringLiteral("Void")); at >= 0) {
        return wholeNumber(QString(p).remove(at, 4));
    }
    return std::nullopt;
}

} // namespace tv
