#pragma once

#include "interchange/ReaderSupport.h"
#include "ledger/DateText.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <optional>
#include <vector>

namespace tv {

// The dates of one file, all read in one order that the file itself decides: a first number above 12
// means day first, a second number above 12 month first, a four-digit first number year first. Only
// when every date reads more than one way does the user's short date format decide. An order given
// with the reading is used for the whole file. A month written as a name ("1 Dec 2013") and a
// four-digit year first read the same in any order.
class FileDates {
public:
    // A date text as it stands on `line` (from 1); a text seen before costs one lookup.
    void add(const QString& text, qsizetype line);
    // Settles the order from every text added. Throws ImportError, with the line, when one date
    // reads only in an order that another date rules out.
    void decide(const ReadContext& context);

    // The date a text names in the file's order; nothing when it is not one.
    std::optional<QDate> read(const QString& text);
    // Whether a text reads as a date in any order.
    static bool isDate(const QString& text, const QDate& today);
    // Whether a text is a date with its month written as a name.
    static bool namesItsMonth(const QString& text);

    // The order the user's format or the given order chose because the file left it open.
    std::optional<DateOrder> assumed() const { return assumed_; }

private:
    struct Seen {
        QString text;
        qsizetype line;
        unsigned orders; // one bit for each DateOrder the text reads in
    };

    [[noreturn]] void refuseContradiction(std::size_t at) const;

    QDate today_;
    std::vector<Seen> seen_;
    QHash<QString, bool> known_;
    DateOrder order_ = DateOrder::MonthDayYear;
    std::optional<DateOrder> assumed_;
    QHash<QString, std::optional<QDate>> read_;
};

} // namespace tv
