#pragma once

#include "ledger/AddedTables.h"
#include "ledger/DateText.h"
#include "ledger/Money.h"

#include <QDate>
#include <QSet>
#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace tv {

// The texts of a staged row, by name.
enum class StagedText {
    PayType,
    Payee,
    Payee2,
    Payee3,
    Payee4,
    Memo,
    Category,
    Note1,
    Note2,
    Note3,
    Description1,
    Description2,
    Description3
};

// The texts only a bank's full comma-separated layout carries. Most downloads have none, and a
// download of a million rows is held whole while it is read, so a row pays for them only once one is
// set.
class ExtraTexts {
public:
    ExtraTexts() = default;
    ExtraTexts(const ExtraTexts& other) { *this = other; }
    ExtraTexts& operator=(const ExtraTexts& other) {
        texts_ = other.texts_ ? std::make_unique<Texts>(*other.texts_) : nullptr;
        return *this;
    }
    ExtraTexts(ExtraTexts&&) noexcept = default;
    ExtraTexts& operator=(ExtraTexts&&) noexcept = default;
    ~ExtraTexts() = default;

    // Payee2 to Description3; empty when never set.
    const QString& get(StagedText which) const;
    void set(StagedText which, QString text);

private:
    using Texts = std::array<QString, 9>;
    std::unique_ptr<Texts> texts_;
};

// One transaction read from a file, waiting in the staging table to be ticked and added.
//   With an income the row is a deposit, and a whole number in payType is its reference. Otherwise
//   payType empty: a deposit; a whole number: a check of that number; a text holding "Void": a
//   voided check; any other text: the pay type of that name.
struct StagedRow {
    qint64 importId = 0; // reading order, which breaks ties between rows of one date
    bool select = true;
    QDate date;
    QString payType, payee, memo, category;
    std::optional<Money> income, expense;
    QDate clearDate;
    ExtraTexts extras;
    // The transaction already in the file that this row seems to repeat ("date payee"); empty when none.
    QString duplicateOf;

    const QString& text(StagedText which) const;
    void setText(StagedText which, QString value);
};

// The columns a reader fills, in the order the grid shows them.
enum class StagedColumn {
    Select,
    Duplicate,
    Date,
    PayType,
    Payee,
    Payee2,
    Payee3,
    Payee4,
    Memo,
    Category,
    Income,
    Expense,
    ClearDate,
    Note1,
    Note2,
    Note3,
    Description1,
    Description2,
    Description3
};

enum class ImportFormat { Qif, Ofx, Tvk, Tv3, Csv };

struct StagingLayout {
    ImportFormat format = ImportFormat::Csv;
    std::vector<StagedColumn> columns;
    QSet<StagedColumn> hidden; // columns the file's header does not name

    static StagingLayout of(ImportFormat format);
    bool has(StagedColumn c) const;
    bool visible(StagedColumn c) const { return has(c) && !hidden.contains(c); }
    // The column's name in a file's header line, which the comma-separated reader matches.
    QString title(StagedColumn c) const;
    // The same name as the wizard's grid shows it.
    QString shownTitle(StagedColumn c) const;
    int widthChars(StagedColumn c) const;
};

// The lines a reader left out because it could not read them: how many, and the first few with their
// line numbers (from 1) and text.
struct DroppedLines {
    static constexpr std::size_t kQuoted = 3;
    qsizetype count = 0;
    std::vector<std::pair<qsizetype, QString>> first;

    void add(qsizetype line, const QString& text);
};

// What a reader hands to the wizard.
struct StagedImport {
    StagingLayout layout;
    // The rows read, unless they were handed on one at a time as they were read.
    std::vector<StagedRow> rows;
    // How many rows were read.
    qint64 count = 0;
    // The closing balance of the one statement the file holds, when it says one.
    std::optional<StatementBalance> statement = std::nullopt;
    // The order dates were read in when every date of the file read more than one way.
    std::optional<DateOrder> assumedDateOrder = std::nullopt;
    DroppedLines dropped = {};
};

// The amount and direction Finish gives a staged row: a deposit whenever it has an income (a number
// beside it is its reference, not a check), else an expense when it has a pay type.
struct StagedAmount {
    std::optional<Money> amount;
    bool expense = false;
};
StagedAmount stagedAmount(const StagedRow& row);
// The check number a staged pay type names: a whole number, or the number after "Void".
std::optional<qint64> stagedCheckNo(const QString& payType);

} // namespace tv
