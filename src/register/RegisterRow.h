#pragma once

#include "entry/LookupLists.h"
#include "ledger/Money.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <type_traits>

namespace tv {

// What one lookup entry gives a row: the identifier as the transaction stores it and the joined
// texts (a pay type's name; a payee and its three lines; a memo and its three descriptions; a
// category's or subcategory's name). Entries are interned for the whole run: rows that name the
// same entry share it, and an entry is never freed, so a row copies its entries as pointers.
struct LookupNames {
    QString id;
    std::array<QString, 4> text;
};

// The one shared entry equal to `names` (a null text and an empty one are different entries).
const LookupNames* internLookupNames(const LookupNames& names);

// An optional amount in the space of one: a register row holds four. The one raw value no sum of
// amounts can come near stands for none.
class OptionalMoney {
public:
    constexpr OptionalMoney() = default;
    constexpr OptionalMoney(std::nullopt_t) {}
    constexpr OptionalMoney(Money m) : raw_(m.raw()) {}
    constexpr OptionalMoney(const std::optional<Money>& m) : raw_(m ? m->raw() : kNone) {}

    constexpr bool has_value() const { return raw_ != kNone; }
    constexpr explicit operator bool() const { return has_value(); }
    constexpr Money operator*() const { return Money::fromRaw(raw_); }
    constexpr Money value_or(Money other) const { return has_value() ? **this : other; }
    constexpr void reset() { raw_ = kNone; }
    constexpr operator std::optional<Money>() const {
        return has_value() ? std::optional<Money>(**this) : std::nullopt;
    }
    friend constexpr bool operator==(OptionalMoney, OptionalMoney) = default;

private:
    static constexpr qint64 kNone = std::numeric_limits<qint64>::min();
    qint64 raw_ = kNone;
};

// A transaction's three notes; rows share one for none and one for three empty ones.
struct RowNotes {
    QString note1, note2, note3;
};

// One row of the register view: a transaction with its joined names and the four derived values.
struct RegisterRow {
    // Stored NULLs of values that show as false or zero; the view's order ranks NULL first.
    // AmountUnreadable: text, a fraction or an amount past the largest one is stored; it counts as 0.
    enum NullFlag : quint8 {
        TaxNull = 1,
        ExpenseNull = 2,
        TagNull = 4,
        PrintNull = 8,
        AmountNull = 16,
        AmountUnreadable = 32
    };

    QString registerId;
    // The identifier as an integer that orders as identifiers do (db::recordIdKey), set by the reader
    // with it; 0 when not known.
    quint64 idKey = 0;
    QDate transDate;
    QDate clearDate;
    QTime transTime;
    QTime clearTime;
    std::optional<qint64> checkNo;
    Money amount;
    OptionalMoney incomeCalc, expenseCalc;
    OptionalMoney balance, bank;
    bool tax = false;
    bool expense = false;
    bool tag = false;
    bool print = false;
    quint8 nulls = 0;
    // A value of an ordering column is stored in a form that the view orders otherwise than its
    // value here (text in a date column, a fraction in an integer one): only the query can place it.
    bool irregular = false;

    const QString& note1() const { return notes().note1; }
    const QString& note2() const { return notes().note2; }
    const QString& note3() const { return notes().note3; }
    const RowNotes& notes() const { return notes_ ? *notes_ : kNoNotes; }
    void setNotes(RowNotes notes);

    bool isCleared() const { return clearDate.isValid(); }
    bool isNull(NullFlag f) const { return (nulls & f) != 0; }

    const LookupNames& names(ListKind kind) const {
        const LookupNames* n = lookups_[std::size_t(kind)];
        return n ? *n : kNoNames;
    }
    void setNames(ListKind kind, const LookupNames& names) {
        lookups_[std::size_t(kind)] = internLookupNames(names);
    }
    void setNames(ListKind kind, const LookupNames* interned) { lookups_[std::size_t(kind)] = interned; }

    const QString& payTypeId() const { return names(ListKind::PayType).id; }
    const QString& payType() const { return names(ListKind::PayType).text[0]; }
    const QString& payeeId() const { return names(ListKind::Payee).id; }
    const QString& payee() const { return names(ListKind::Payee).text[0]; }
    const QString& payee2() const { return names(ListKind::Payee).text[1]; }
    const QString& payee3() const { return names(ListKind::Payee).text[2]; }
    const QString& payee4() const { return names(ListKind::Payee).text[3]; }
    const QString& memoId() const { return names(ListKind::Memo).id; }
    const QString& memo() const { return names(ListKind::Memo).text[0]; }
    const QString& description1() const { return names(ListKind::Memo).text[1]; }
    const QString& description2() const { return names(ListKind::Memo).text[2]; }
    const QString& description3() const { return names(ListKind::Memo).text[3]; }
    const QString& categoryId() const { return names(ListKind::Category).id; }
    const QString& category() const { return names(ListKind::Category).text[0]; }
    const QString& subcategoryId() const { return names(ListKind::Subcategory).id; }
    const QString& subcategory() const { return names(ListKind::Subcategory).text[0]; }

private:
    static const LookupNames kNoNames;
    static const RowNotes kNoNotes;
    std::array<const LookupNames*, 5> lookups_{};
    std::shared_ptr<const RowNotes> notes_; // none: three null notes
};

// Rows are moved, never copied, when the view's vector grows.
static_assert(std::is_nothrow_move_constructible_v<RegisterRow>);

} // namespace tv
