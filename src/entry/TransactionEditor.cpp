/*
 * Applies the transaction dialog's rules to one TransactionRecord without any widget. The
 * constructor fixes the starting expense choice and reads the split total. The posted flag records
 * whether the row is already in the register table, so postPending inserts it once and updates it
 * afterwards, and splitsClosed writes the new split total only to a stored row. Box-leaving
 * handlers fill fields from pay types and the payee memory. accept checks the row and stores the
 * payee memory, and complete then trims the fields that the final choices make meaningless.
 */
#include "entry/TransactionEditor.h"

#include "ledger/Clock.h"
#include "ledger/RecordId.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/prompt/Prompter.h"

#include <QCoreApplication>

namespace tv {

bool EntrySettings::prompt(ListKind kind) const {
    switch (kind) {
    case ListKind::PayType:
        return promptPayType;
    case ListKind::Payee:
        return promptPayee;
    case ListKind::Memo:
        return promptMemo;
    case ListKind::Category:
        return promptCategory;
    case ListKind::Subcategory:
        return promptSubcategory;
    }
    // Reached only for a value outside the five kinds.
    return false;
}

void EntrySettings::setPrompt(ListKind kind, bool on) {
    // The array follows the enum's order, so the kind's integer picks its switch: Memo is 2, which
    // selects promptMemo.
    bool* flags[] = {&promptPayType, &promptPayee, &promptMemo, &promptCategory, &promptSubcategory};
    *flags[static_cast<int>(kind)] = on;
}

TransactionEditor::TransactionEditor(db::Database& db, Mode mode, TransactionRecord row, QString userId,
                                     EntrySettings settings)
    : db_(db), mode_(mode), row_(std::move(row)), userId_(std::move(userId)), settings_(settings),
      expense_(row_.expense.value_or(false) || mode == Mode::Add) {
    posted = mode == Mode::Edit;
    splitTotal_ = splitTotal(db_, row_.registerId);
}

void TransactionEditor::postPending() {
    if (posted) {
        updateTransaction(db_, row_);
    } else {
        insertTransaction(db_, row_);
        // Marking the row as posted makes every later call update it instead of inserting it
        // again.
        posted = true;
    }
}

void TransactionEditor::splitsClosed() {
    // Nothing is written when there are no splits or the row is not yet stored; refreshSplitTotal
    // has already set the amount whenever it returns a total.
    if (!refreshSplitTotal() || !posted) {
        return;
    }
    db::Statement st(db_, QStringLiteral("UPDATE register SET Amount = :amount, CategoryID = NULL, "
                                         "SubcategoryID = NULL WHERE RegisterID = :id"));
    st.bind(":amount", *row_.amount);
    st.bind(":id", row_.registerId);
    st.run();
}

QString TransactionEditor::payTypeText() const {
    return payTypeName(db_, row_.payTypeId);
}

bool TransactionEditor::checkNoEnabled() const {
    // The check number box needs both an expense and a pay type named Check or Void.
    return expense_ && isCheckOrVoid(payTypeText());
}

void TransactionEditor::payTypeLeft(const Clock& clock) {
    const auto item = listItem(db_, ListKind::PayType, row_.payTypeId);
    // The tick and the date box are set too, so complete() keeps today as the cleared date.
    if (item && item->cleared) {
        row_.clearDate = clock.today();
        clearedDate = clock.today();
        clearedTicked = true;
    }
}

std::optional<QString> TransactionEditor::notInList(ListKind kind, const QString& typed, Prompter& prompter) {
    return takeTypedName(db_, row_, kind, typed, prompter, settings_.prompt(kind), expense_);
}

void TransactionEditor::payeeLeft(const QString& payeeText) {
    // An empty amount box counts as 0.
    if (!row_.memoId.isEmpty() || row_.amount.value_or(Money()) != Money() || payeeText.trimmed().isEmpty() ||
        row_.payeeId.isEmpty()) {
        return;
    }
    const auto memory = findPayeeMemory(db_, userId_, row_.payeeId);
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

std::optional<Money> TransactionEditor::refreshSplitTotal() {
    splitTotal_ = splitTotal(db_, row_.registerId);
    if (splitTotal_) {
        // The splits carry the categories, so the row's own category and subcategory are dropped.
        row_.categoryId.clear();
        row_.subcategoryId.clear();
        row_.amount = *splitTotal_;
    }
    return splitTotal_;
}

bool TransactionEditor::accept(Prompter& prompter) {
    // The expense choice is written to the row before any check, so a failed Ok still leaves it
    // set.
    if (expense_) {
        row_.expense = true;
        if (isCheckOrVoid(payTypeText()) && !row_.checkNo) {
            prompter.error(QCoreApplication::translate("TransactionEditor",
                                                       "'Check' and 'Void' Pay Types must have a Check No."));
            return false;
        }
    } else {
        row_.expense = false;
    }
    // A missing or negative amount becomes 0 before the payee check.
    if (!row_.amount || row_.amount->isNegative()) {
        row_.amount = Money();
    }
    if (row_.payeeId.isEmpty()) {
        prompter.error(QCoreApplication::translate("TransactionEditor", "A Payee is required."));
        return false;
    }
    storePayeeMemory();
    return true;
}

void TransactionEditor::storePayeeMemory() {
    tv::storePayeeMemory(db_, userId_, row_.payeeId, row_.memoId, row_.amount, settings_.autofillMemo,
                         settings_.autofillAmount);
}

void TransactionEditor::complete() {
    // A check number is kept only for Check or Void, and income drops both the pay type and the
    // number.
    if (!isCheckOrVoid(payTypeText())) {
        row_.checkNo.reset();
    }
    if (!expense_) {
        row_.payTypeId.clear();
        row_.checkNo.reset();
    }
    if (clearedTicked) {
        row_.clearDate = clearedDate;
        // When adding, the cleared time follows the box, and an empty box leaves it empty. When
        // editing, an empty box keeps the stored time.
        if (mode_ == Mode::Add || clearedTime.isValid()) {
            row_.clearTime =
                clearedTime.isValid() ? QTime(clearedTime.hour(), clearedTime.minute()) : QTime();
        }
    } else {
        row_.clearDate = {};
        row_.clearTime = {};
    }
    // Seconds are dropped here and from the cleared time, keeping hours and minutes only.
    if (row_.transTime.isValid()) {
        row_.transTime = QTime(row_.transTime.hour(), row_.transTime.minute());
    }
}

} // namespace tv
