#pragma once

#include "reports/ReportKinds.h"

#include <QDate>
#include <QString>
#include <vector>

namespace tv {
class SettingsStore;
}
namespace tv::db {
class Database;
}

namespace tv::reports {

// "0" in an identifier or a code: no restriction.
inline const QString kAll = QStringLiteral("0");
inline const QString kShowNote = QStringLiteral("Note");
inline const QString kShowCategory = QStringLiteral("Category");

// What the user chose on the wizard's second page.
struct ReportCriteria {
    ReportKind kind = ReportKind::Category;
    QDate begin, end; // both included
    QString fileId = kAll;
    QString payeeId = kAll;
    QString memoId = kAll;
    QString categoryId = kAll;
    QString subcategoryId = kAll;
    QString cleared = kAll;         // "1" only cleared, "2" only uncleared
    QString tax = kAll;             // "1" only tax, "2" only no tax
    QString incomeOrExpense = kAll; // "1" only income, "2" only expense
    QString information = kAll;     // "0" totals only, "1" summary, "2" detail
    QString show = kShowNote;       // the checkbook register's note column: "Note" or "Category"

    Information level() const;
};

// One entry of a choice list: the text shown and the value stored.
struct Choice {
    QString text;
    QString value;
};

// The lists of the second page, each with its "all" entry first.
struct ReportChoices {
    std::vector<Choice> files, payees, memos, categories, subcategories;
    std::vector<Choice> tax, cleared, incomeOrExpense, information, show;
};

// The user's own files and the shared lookup lists, in name order without regard to case.
ReportChoices reportChoices(db::Database& db, const QString& userId);
// The file list as a kind shows it: the checkbook register has no "All Files" of its own.
std::vector<Choice> fileChoicesFor(ReportKind kind, std::vector<Choice> files);
// The text a list shows for a stored value; empty when it holds none.
QString choiceText(const std::vector<Choice>& choices, const QString& value);

// The criteria as the window opens: the last kind, dates and note column; everything else "0".
// Dates that cannot be read are 1 January and 31 December of the year of `today`.
ReportCriteria openingCriteria(const SettingsStore& store, const QDate& today);
// The second page for a kind: the checkbook register takes the main window's file and the stored
// note column.
void enterCriteriaPage(ReportCriteria& criteria, ReportKind kind, const QString& currentFileId,
                       const SettingsStore& store);
// What Preview keeps for the next time.
void storePreviewSettings(SettingsStore& store, const ReportCriteria& criteria);
// What closing keeps: the kind selected.
void storeClosingKind(SettingsStore& store, ReportKind kind);

} // namespace tv::reports
