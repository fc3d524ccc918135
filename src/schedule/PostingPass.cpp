#include "schedule/PostingPass.h"

#include "ledger/RecordId.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "platform/prompt/Prompter.h"
#include "schedule/Reoccur.h"
#include "schedule/RepeatRule.h"

#include <QCoreApplication>
#include <sqlite3.h>

namespace tv {

namespace {

// The current user's templates for the open file (or none) whose rule moves and whose first
// occurrence has come, less its days of notice.
std::vector<ReoccurRecord> reachedTemplates(db::Database& db, const PostingScope& scope, const QDate& today) {
    db::Statement st(db, QStringLiteral("SELECT ReoccurID, \"Repeat\" FROM reoccur WHERE UserID = :user "
                                        "AND (FileID = :file OR FileID IS NULL) "
                                        "ORDER BY ReoccurID COLLATE TVID"));
    st.bind(":user", scope.userId);
    st.bind(":file", scope.fileId);
    QStringList ids;
    while (st.step()) {
        if (isPostedRepeat(st.text(1))) {
            ids << st.text(0);
        }
    }
    std::vector<ReoccurRecord> reached;
    for (const QString& id : ids) {
        const auto t = loadReoccur(db, id);
        if (t && t->nextDate.isValid() && today >= t->nextDate.addDays(-t->daysBefore.value_or(0))) {
            reached.push_back(*t);
        }
    }
    return reached;
}

// The due rows of a pass: one prepared insert, identifiers without a wait per row.
class DueWriter {
public:
    explicit DueWriter(db::Database& db)
        : ids_(db),
          st_(db,
              QStringLiteral("INSERT INTO due (DueID, UserID, FileID, DueDate, PayTypeID, PayeeID, MemoID, "
                             "CategoryID, SubcategoryID, Amount, Expense, Cleared, Tax, Reviewed) VALUES "
                             "(:id, :user, :file, :date, :payType, :payee, :memo, :category, :subcategory, "
                             ":amount, :expense, :cleared, :tax, 0)")) {}

    void insert(const ReoccurRecord& t, const QString& fileId) {
        st_.reset();
        st_.bind(":id", ids_.next());
        st_.bind(":user", t.userId);
        st_.bind(":file", fileId);
        st_.bind(":date", t.nextDate);
        st_.bind(":payType", t.payTypeId);
        st_.bind(":payee", t.payeeId);
        st_.bind(":memo", t.memoId);
        st_.bind(":category", t.categoryId);
        st_.bind(":subcategory", t.subcategoryId);
        st_.bind(":amount", t.amount);
        st_.bind(":expense", t.expense);
        st_.bind(":cleared", t.cleared);
        st_.bind(":tax", t.tax);
        st_.run();
    }
    void recordIds() const { ids_.record(); }

private:
    RecordIdBatch ids_;
    db::Statement st_;
};

// One template: a due row for each occurrence reached, then the date moved on.
int postTemplate(db::Database& db, DueWriter& writer, ReoccurRecord t, const PostingScope& scope,
                 const QDate& today) {
    QDate due = t.nextDate.addDays(-t.daysBefore.value_or(0));
    // A template kept without a file posts into the file that is open, where its rows are seen.
    const QString fileId = t.fileId.isEmpty() ? scope.fileId : t.fileId;
    db::Transaction tx(db);
    int made = 0;
    while (today >= due) {
        writer.insert(t, fileId);
        ++made;
        if (t.repeat == kRepeatOnce) {
            deleteReoccur(db, t.reoccurId);
            tx.commit();
            return made;
        }
        t.nextDate = *nextOccurrence(t.nextDate, t.repeat);
        // The notice counts once per pass: later occurrences wait for their own date.
        due = t.nextDate;
    }
    updateReoccur(db, t);
    tx.commit();
    return made;
}

// A template that fails is left as it was, for the next pass; the others go on.
int postOrSkip(db::Database& db, DueWriter& writer, const ReoccurRecord& t, const PostingScope& scope,
               const QDate& today) {
    try {
        return postTemplate(db, writer, t, scope, today);
    } catch (const std::exception&) {
        if (sqlite3_get_autocommit(db.handle()) != 0) {
            throw; // the engine gave up the whole pass (a full disk, say)
        }
        return 0;
    }
}

void showStep(Progress& progress, qsizetype done, qsizetype total, int& shown) {
    const int percent = int(done * 100 / total);
    if (percent != shown) {
        shown = percent;
        progress.setPercent(percent);
    }
}

} // namespace

int runPostingPass(db::Database& db, const PostingScope& scope, const QDate& today, Progress& progress) {
    const std::vector<ReoccurRecord> templates = reachedTemplates(db, scope, today);
    if (templates.empty()) {
        return 0;
    }
    // One commit for the pass: a commit waits for the disk, and a pass may post thousands of rows.
    db::Transaction tx(db);
    DueWriter writer(db);
    progress.setStatus(QCoreApplication::translate("PostingPass", "Posting due transactions"));
    int made = 0;
    int shown = -1;
    for (std::size_t i = 0; i < templates.size(); ++i) {
        made += postOrSkip(db, writer, templates[i], scope, today);
        showStep(progress, qsizetype(i + 1), qsizetype(templates.size()), shown);
    }
    writer.recordIds();
    tx.commit();
    return made;
}

int runPostingPass(db::Database& db, const PostingScope& scope, const QDate& today) {
    NullProgress progress;
    return runPostingPass(db, scope, today, progress);
}

bool hasUnreviewedDue(db::Database& db, const PostingScope& scope) {
    db::Statement st(db, QStringLiteral("SELECT 1 FROM due WHERE UserID = :user AND FileID = :file "
                                        "AND Reviewed IS NOT 1 LIMIT 1"));
    st.bind(":user", scope.userId);
    st.bind(":file", scope.fileId);
    return st.step();
}

} // namespace tv
