#pragma once

#include <QDate>
#include <QString>

namespace tv::db {
class Database;
}

namespace tv {

class Progress;

// The templates the main window posts: the current user's, for the open file or for none, with a
// rule that moves (not "Disabled", nor a text that is no rule).
struct PostingScope {
    QString userId;
    QString fileId;
};

// Turns every occurrence up to `today` (less each template's days of notice) into an unreviewed due
// row and moves the template's next date on; a "Once" template goes after its one due row. The pass
// is one database transaction in which each template's rows and move stand or fall together: a
// template that cannot be posted is left for the next pass. Returns the number of due rows made.
int runPostingPass(db::Database& db, const PostingScope& scope, const QDate& today, Progress& progress);
int runPostingPass(db::Database& db, const PostingScope& scope, const QDate& today);

// Whether the open file has due rows the user has not reviewed.
bool hasUnreviewedDue(db::Database& db, const PostingScope& scope);

} // namespace tv
