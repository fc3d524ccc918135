#include "schedule/ReoccurEditor.h"

#include "entry/LookupLists.h"
#include "entry/Transaction.h"
#include "ledger/RecordId.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/prompt/Prompter.h"
#include "schedule/RepeatRule.h"

#include <QCoreApplication>

namespace tv {

EntrySettings reoccurPromptDefaults(EntrySettings settings) {
    settings.promptPayType = false;
    settings.promptPayee = true;
    settings.promptMemo = true;
    settings.promptCategory = false;
    settings.promptSubcategory = false;
    return settings;
}

ReoccurEditor::ReoccurEditor(db::Database& db, Mode mode, ReoccurRecord row, EntrySettings settings)
    : db_(db), mode_(mode), row_(std::move(row)), settings_(settings) {
    expense_ = mode == Mode::Add || row_.expense.value_or(false);
}

ReoccurEditor ReoccurEditor::beginAdd(db::Database& db, const QString& userId, const QDate& today,
                                      EntrySettings settings) {
    ReoccurRecord row;
    row.reoccurId = NewRecordID();
    row.userId = userId;
    row.nextDate = today;
    row.daysBefore = 0;
    row.amount = Money();
    row.payTypeId = defaultPayTypeId(db);
    row.repeat = QStringLiteral("Monthly");
    row.expense = true;
    return ReoccurEditor(db, Mode::Add, row, settings);
}

std::optional<ReoccurEditor> ReoccurEditor::beginEdit(db::Database& db, const QString& userId,
                                                      const QString& reoccurId, EntrySettings settings) {
    auto row = loadReoccur(db, reoccurId);
    if (!row || row->userId != userId) {
        return std::nullopt;
    }
    if (!row->expense.value_or(false)) {
        row->payTypeId = defaultPayTypeId(db);
    }
    return ReoccurEditor(db, Mode::Edit, *row, settings);
}

std::optional<QString> ReoccurEditor::notInList(ListKind kind, const QString& typed, Prompter& prompter) {
    return takeTypedName(db_, row_, kind, typed, prompter, settings_.prompt(kind), expense_);
}

void ReoccurEditor::payeeLeft(const QString& payeeText) {
    if (payeeText.trimmed().isEmpty() || row_.payeeId.isEmpty()) {
        return;
    }
    const auto memory = findPayeeMemory(db_, row_.userId, row_.payeeId);
    if (!memory) {
        return;
    }
    if (settings_.autofillMemo) {
        row_.memoId = memory->memoId;
    }
    if (settings_.autofillAmount) {
        row_.amount = memory->amount;
    }
}

bool ReoccurEditor::check(Prompter& prompter, const QDate& nextDateShown, const QDate& today) {
    if (nextDateShown.isValid() && today > nextDateShown) {
        prompter.error(
            QCoreApplication::translate("ReoccurEditor", "'Next Date' cannot be set to a past date."));
        return false;
    }
    row_.nextDate = nextDateShown;
    row_.expense = expense_;
    if (!expense_) {
        row_.payTypeId.clear();
    }
    if (!row_.amount || row_.amount->isNegative()) {
        row_.amount = Money();
    }
    if (!row_.nextDate.isValid()) {
        prompter.error(QCoreApplication::translate("ReoccurEditor", "A 'Next Date' is required."));
        return false;
    }
    if (!row_.daysBefore || *row_.daysBefore < 0) {
        row_.daysBefore = 0;
    }
    if (row_.payeeId.isEmpty()) {
        prompter.error(QCoreApplication::translate("ReoccurEditor", "A Payee is required."));
        return false;
    }
    if (row_.fileId.isEmpty()) {
        prompter.error(QCoreApplication::translate("ReoccurEditor", "A File is required."));
        return false;
    }
    // A text that is no rule would never move the template's date.
    if (!isRepeatValue(row_.repeat)) {
        prompter.error(QCoreApplication::translate("ReoccurEditor", "A 'Repeat' from the list is required."));
        return false;
    }
    return true;
}

bool ReoccurEditor::accept(Prompter& prompter, const QDate& nextDateShown, const QDate& today) {
    if (!check(prompter, nextDateShown, today)) {
        return false;
    }
    store();
    return true;
}

void ReoccurEditor::store() {
    db::Transaction tx(db_);
    storePayeeMemory(db_, row_.userId, row_.payeeId, row_.memoId, row_.amount, settings_.autofillMemo,
                     settings_.autofillAmount);
    const auto payType = listItem(db_, ListKind::PayType, row_.payTypeId);
    row_.cleared = payType && payType->cleared;
    if (mode_ == Mode::Add) {
        insertReoccur(db_, row_);
    } else {
        updateReoccur(db_, row_);
    }
    tx.commit();
}

} // namespace tv
