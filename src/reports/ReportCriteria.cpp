#include "reports/ReportCriteria.h"

#include "entry/LookupLists.h"
#include "ledger/Records.h"
#include "ledger/SettingKeys.h"
#include "ledger/SettingsStore.h"

#include <QCoreApplication>

namespace tv::reports {

namespace {

QString translated(const char* text) {
    return QCoreApplication::translate("Reports", text);
}

std::vector<Choice> codes(const char* all, const char* one, const char* two) {
    return {{translated(all), QStringLiteral("0")},
            {translated(one), QStringLiteral("1")},
            {translated(two), QStringLiteral("2")}};
}

std::vector<Choice> listChoices(db::Database& db, ListKind kind, const char* all) {
    std::vector<Choice> out{{translated(all), kAll}};
    for (const ListItem& item : listItems(db, kind)) {
        out.push_back({item.name, item.id});
    }
    return out;
}

} // namespace

Information ReportCriteria::level() const {
    if (information == QLatin1String("1")) {
        return Information::Summary;
    }
    return information == QLatin1String("2") ? Information::Detail : Information::Totals;
}

ReportChoices reportChoices(db::Database& db, const QString& userId) {
    ReportChoices c;
    c.files.push_back({translated(QT_TRANSLATE_NOOP("Reports", "All Files")), kAll});
    for (const FileRecord& f : filesOfUser(db, userId)) {
        c.files.push_back({f.fileName, f.fileId});
    }
    c.payees = listChoices(db, ListKind::Payee, QT_TRANSLATE_NOOP("Reports", "All Payees"));
    c.memos = listChoices(db, ListKind::Memo, QT_TRANSLATE_NOOP("Reports", "All Memos"));
    c.categories = listChoices(db, ListKind::Category, QT_TRANSLATE_NOOP("Reports", "All Categories"));
    c.subcategories =
        listChoices(db, ListKind::Subcategory, QT_TRANSLATE_NOOP("Reports", "All Subcategories"));
    c.tax = codes(QT_TRANSLATE_NOOP("Reports", "Both Tax and No Tax"),
                  QT_TRANSLATE_NOOP("Reports", "Only Tax"), QT_TRANSLATE_NOOP("Reports", "Only No Tax"));
    c.cleared =
        codes(QT_TRANSLATE_NOOP("Reports", "Both Cleared and Uncleared"),
              QT_TRANSLATE_NOOP("Reports", "Only Cleared"), QT_TRANSLATE_NOOP("Reports", "Only Uncleared"));
    c.incomeOrExpense =
        codes(QT_TRANSLATE_NOOP("Reports", "Both Income and Expense"),
              QT_TRANSLATE_NOOP("Reports", "Only Income"), QT_TRANSLATE_NOOP("Reports", "Only Expense"));
    c.information = codes(QT_TRANSLATE_NOOP("Reports", "Totals Only"),
                          QT_TRANSLATE_NOOP("Reports", "Summary"), QT_TRANSLATE_NOOP("Reports", "Detail"));
    c.show = {{translated(QT_TRANSLATE_NOOP("Reports", "Note")), kShowNote},
              {translated(QT_TRANSLATE_NOOP("Reports", "Category")), kShowCategory}};
    return c;
}

std::vector<Choice> fileChoicesFor(ReportKind kind, std::vector<Choice> files) {
    if (fileFixed(kind) && files.size() == 1 && files.front().value == kAll) {
        files.clear();
    }
    return files;
}

QString choiceText(const std::vector<Choice>& choices, const QString& value) {
    for (const Choice& c : choices) {
        if (c.value == value) {
            return c.text;
        }
    }
    return {};
}

ReportCriteria openingCriteria(const SettingsStore& store, const QDate& today) {
    ReportCriteria c;
    c.kind = kindNamed(store.read(keys::reportKind));
    c.begin = store.read(keys::reportBegin, QDate(today.year(), 1, 1));
    c.end = store.read(keys::reportEnd, QDate(today.year(), 12, 31));
    c.show = store.read(keys::reportShow) == kShowCategory ? kShowCategory : kShowNote;
    return c;
}

void enterCriteriaPage(ReportCriteria& criteria, ReportKind kind, const QString& currentFileId,
                       const SettingsStore& store) {
    criteria.kind = kind;
    if (kind == ReportKind::CheckbookRegister) {
        criteria.fileId = currentFileId;
        criteria.show = store.read(keys::reportShow) == kShowCategory ? kShowCategory : kShowNote;
    }
}

void storePreviewSettings(SettingsStore& store, const ReportCriteria& criteria) {
    store.write(keys::reportKind, kindName(criteria.kind));
    store.write(keys::reportBegin, criteria.begin);
    store.write(keys::reportEnd, criteria.end);
    store.write(keys::reportShow, criteria.show);
}

void storeClosingKind(SettingsStore& store, ReportKind kind) {
    store.write(keys::reportKind, kindName(kind));
}

} // namespace tv::reports
