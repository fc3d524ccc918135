#pragma once

#include "ledger/Money.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <optional>
#include <type_traits>

namespace tv {

// One row of the register view: a transaction with its joined names and the four derived values.
struct RegisterRow {
    QString registerId, payTypeId, fileId;
    QDate transDate;
    QTime transTime;
    QString payType, memoId, payeeId;
    bool tax = false;
    QString note1, note2, note3;
    std::optional<qint64> checkNo;
    QString categoryId, subcategoryId;
    Money amount;
    bool expense = false;
    QDate clearDate;
    QTime clearTime;
    bool tag = false;
    bool print = false;
    std::optional<Money> incomeCalc, expenseCalc;
    QString payee, payee2, payee3, payee4;
    QString memo, description1, description2, description3;
    QString category, subcategory;
    std::optional<Money> balance, bank;

    bool isCleared() const { return clearDate.isValid(); }
};

// Rows are moved, never copied, when the view's vector grows.
static_assert(std::is_nothrow_move_constructible_v<RegisterRow>);

} // namespace tv
