#pragma once

#include "ledger/Money.h"

#include <QString>
#include <QStringView>
#include <optional>

namespace tv {

class Prompter;

enum class DecimalMark { Point, Comma };

// What the amounts of one file say about its decimal mark. "45,90" or "1.234,56" speak for the comma,
// "45.90" or "1,234.56" for the point; "1,234" and "1.234" read either way.
class DecimalMarkVotes {
public:
    void add(QStringView amount);
    // The mark the amounts agree on; nothing when they leave it open or disagree.
    std::optional<DecimalMark> agreed() const;
    // The agreed mark, else the user's answer to one question; the point when no amount has a mark.
    DecimalMark decide(Prompter& prompter) const;

private:
    qint64 point_ = 0;
    qint64 comma_ = 0;
    QString open_; // the first amount that reads either way, shown in the question
};

// An amount as a bank file writes it: a sign in front or behind, or parentheses; currency symbols and
// spaces ignored; group marks only between groups of three digits. Rounded to `decimals` and held to
// the largest amount a user may type.
struct AmountReading {
    enum Fault { None, Malformed, TooLarge };
    std::optional<Money> value;
    Fault fault = None;
};
AmountReading readAmount(QStringView text, DecimalMark mark, int decimals = 4);
// The refusal of a reading that failed, quoting the text.
QString amountFaultText(const QString& text, AmountReading::Fault fault);
// Nothing larger than the largest amount a user may type reaches the staging table.
bool withinEnteredRange(Money amount);

} // namespace tv
