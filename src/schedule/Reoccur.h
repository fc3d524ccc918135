#pragma once

#include "ledger/Money.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace tv::db {
class Database;
}

namespace tv {

// One row of the reoccur table: the template of a transaction that comes back on a schedule.
struct ReoccurRecord {
    QString reoccurId, userId, fileId;
    QDate nextDate;
    QString repeat;
    QString payTypeId, payeeId, memoId, categoryId, subcategoryId;
    std::optional<Money> amount;
    std::optional<bool> expense;
    std::optional<qint64> daysBefore;
    bool cleared = false;
    bool tax = false;
};

std::optional<ReoccurRecord> loadReoccur(db::Database& db, const QString& reoccurId);
void insertReoccur(db::Database& db, const ReoccurRecord& row);
void updateReoccur(db::Database& db, const ReoccurRecord& row);
void deleteReoccur(db::Database& db, const QString& reoccurId);

// The columns of the list window, in their order; Category and Subcategory do not sort.
enum class ReoccurColumn {
    NextDate,
    Repeat,
    DaysBefore,
    FileName,
    PayType,
    Payee,
    Memo,
    Category,
    Subcategory,
    Amount
};
inline constexpr int kReoccurColumnCount = 10;
// A column's title in the user's language.
QString reoccurColumnTitle(ReoccurColumn column);

// The list's order: a column's sort expression, ascending or descending.
struct ReoccurOrder {
    ReoccurColumn column = ReoccurColumn::NextDate;
    bool ascending = true;

    // The query's last line.
    QString orderByLine() const;
    // A click on a title: ascending, or descending when already ascending by it; nothing for a
    // column that does not sort.
    std::optional<ReoccurOrder> afterTitleClick(ReoccurColumn clicked) const;
};

// One row of the list window.
struct ReoccurListRow {
    QString reoccurId;
    QDate nextDate;
    QString payType, payee, memo, category, subcategory;
    std::optional<Money> amount;
    bool expense = false;
    QString repeat;
    std::optional<qint64> daysBefore;
    QString fileName;
};

// The user's templates that belong to one of their files, in the given order.
std::vector<ReoccurListRow> reoccurList(db::Database& db, const QString& userId, const ReoccurOrder& order);

} // namespace tv
