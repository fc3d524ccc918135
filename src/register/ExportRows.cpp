/*
 * Turns register rows into the ExportRow records that the exports write. exportRow copies one
 * row's ids, names, texts, dates and numbers, and shownRows applies it to each row the model
 * reports, in the model's row order.
 */
#include "register/ExportRows.h"

#include "register/RegisterModel.h"

namespace tv {

ExportRow exportRow(const RegisterRow& r) {
    ExportRow e;
    e.payTypeId = r.payTypeId();
    e.payeeId = r.payeeId();
    e.memoId = r.memoId();
    e.payType = r.payType();
    e.payee = r.payee();
    e.payee2 = r.payee2();
    e.payee3 = r.payee3();
    e.payee4 = r.payee4();
    e.memo = r.memo();
    e.description1 = r.description1();
    e.description2 = r.description2();
    e.description3 = r.description3();
    e.note1 = r.note1();
    e.note2 = r.note2();
    e.note3 = r.note3();
    e.transDate = r.transDate;
    e.clearDate = r.clearDate;
    e.checkNo = r.checkNo;
    // Amount, expense and tag each have a null flag in the row, so a null one becomes an empty
    // optional instead of the stored value; balance, print and tax are copied as they are.
    e.amount = r.isNull(RegisterRow::AmountNull) ? std::nullopt : std::optional<Money>(r.amount);
    e.balance = r.balance;
    e.expense = r.isNull(RegisterRow::ExpenseNull) ? std::nullopt : std::optional<bool>(r.expense);
    e.tag = r.isNull(RegisterRow::TagNull) ? std::nullopt : std::optional<bool>(r.tag);
    e.print = r.print;
    e.tax = r.tax;
    return e;
}

std::vector<ExportRow> shownRows(const RegisterModel& model) {
    std::vector<ExportRow> rows;
    rows.reserve(std::size_t(model.rowCount()));
    for (int r = 0; r < model.rowCount(); ++r) {
        rows.push_back(exportRow(model.rowAt(r)));
    }
    return rows;
}

} // namespace tv
