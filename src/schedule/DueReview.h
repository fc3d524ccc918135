#pragma once

#include "entry/Transaction.h"
#include "ledger/Money.h"
#include "schedule/PostingPass.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace tv::db {
class Database;
}

namespace tv {

class Prompter;

enum class DueView { Unreviewed, Reviewed, All };

// One row of the due window's working table.
struct DueRow {
    QString dueId;
    bool selected = false;
    QDate dueDate;
    QString payType, payee, memo, category, subcategory;
    std::optional<Money> amount;
    bool expense = false;
    bool reviewed = false;
};

// The review of one file's due transactions. It keeps the rows and the user's ticks in the working
// table "duememory" of the in-memory database, made when it is built and dropped when it goes.
class DueReview {
public:
    DueReview(db::Database& db, PostingScope scope);
    ~DueReview();
    DueReview(const DueReview&) = delete;
    DueReview& operator=(const DueReview&) = delete;

    // The rows of a view in due-date order.
    std::vector<DueRow> rows(DueView view) const;
    void setSelected(const QString& dueId, bool selected);
    void setAllSelected(DueView view, bool selected);

    // Deletes the due rows ticked in the view after asking; false when nothing was ticked or the
    // user said No.
    bool deleteSelected(DueView view, Prompter& prompter);

    // Closing: every ticked row, in due-date order, becomes a tagged transaction of the file (checks
    // numbered one after another, cleared ones cleared `today`) and leaves the due list; the others
    // are marked reviewed. One database transaction. Returns the new transactions in order.
    QStringList close(const QDate& today, bool checkNoDate);

private:
    QStringList selectedIds(DueView view) const;
    // The ticked rows as the transactions they become, without identifiers and check numbers yet.
    std::vector<TransactionRecord> tickedTransactions(const QDate& today) const;

    db::Database& db_;
    PostingScope scope_;
};

// Without the window: every unreviewed row of the file is entered at once.
QStringList enterAllDue(db::Database& db, const PostingScope& scope, const QDate& today, bool checkNoDate);

} // namespace tv
