#include "schedule/PostingPass.h"

#include "ledger/RecordId.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "schedule/Reoccur.h"
#include "schedule/RepeatRule.h"

namespace tv {

namespace {

QStringList postedTemplates(db::Database& db, const PostingScope& scope) {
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
    return ids;
}

void insertDue(db::Database& db, const ReoccurRecord& t, const QString& fileId) {
    db::Statement st(
        db, QStringLiteral("INSERT INTO due (DueID, UserID, FileID, DueDate, PayTypeID, PayeeID, MemoID, "
                           "CategoryID, SubcategoryID, Amount, Expense, Cleared, Tax, Reviewed) VALUES "
                           "(:id, :user, :file, :date, :payType, :payee, :memo, :category, :subcategory, "
                           ":amount, :expense, :cleared, :tax, 0)"));
    st.bind(":id", NewRecordID());
    st.bind(":user", t.userId);
    st.bind(":file", fileId);
    st.bind(":date", t.nextDate);
    st.bind(":payType", t.payTypeId);
    st.bind(":payee", t.payeeId);
    st.bind(":memo", t.memoId);
    st.bind(":category", t.categoryId);
    st.bind(":subcategory", t.subcategoryId);
    st.bind(":amount", t.amount);
    st.bind(":expense", t.expense);
    st.bind(":cleared", t.cleared);
    st.bind(":tax", t.tax);
    st.run();
}

// One template: a due row for each occurrence reached, then the date moved on.
int postTemplate(db::Database& db, ReoccurRecord t, const PostingScope& scope, const QDate& today) {
    if (!t.nextDate.isValid()) {
        return 0;
    }
    // A template kept without a file posts into the file that is open, where its rows are seen.
    const QString fileId = t.fileId.isEmpty() ? scope.fileId : t.fileId;
    db::Transaction tx(db);
    int made = 0;
    QDate due = t.nextDate.addDays(-t.daysBefore.value_or(0));
    while (today >= due) {
        insertDue(db, t, fileId);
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
    if (made > 0) {
        updateReoccur(db, t);
    }
    tx.commit();
    return made;
}

} // namespace

int runPostingPass(db::Database& db, const PostingScope& scope, const QDate& today) {
    int made = 0;
    for (const QString& id : postedTemplates(db, scope)) {
        if (const auto t = loadReoccur(db, id); t && isPostedRepeat(t->repeat)) {
            made += postTemplate(db, *t, scope, today);
        }
    }
    return made;
}

bool hasUnreviewedDue(db::Database& db, const PostingScope& scope) {
    db::Statement st(db, QStringLiteral("SELECT 1 FROM due WHERE UserID = :user AND FileID = :file "
                                        "AND Reviewed IS NOT 1 LIMIT 1"));
    st.bind(":user", scope.userId);
    st.bind(":file", scope.fileId);
    return st.step();
}

} // namespace tv
