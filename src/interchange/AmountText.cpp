/*
 * Reads amounts written by bank files into Money, in two steps that callers run in order. First
 * each amount of a file is passed to DecimalMarkVotes::add, which tallies whether its digits imply
 * a point or a comma as the decimal mark; decide then returns the agreed mark or asks the user
 * once. Then readAmount parses each amount with that mark: signedBody splits off the sign, and
 * wholeDigits checks grouping before Money reads a C-locale text. Failures come back as a fault
 * that amountFaultText turns into a message.
 */
#include "interchange/AmountText.h"

#include "interchange/ReaderSupport.h"
#include "platform/prompt/Prompter.h"

#include <QCoreApplication>

namespace tv {

namespace {

bool ignored(QChar c) {
    return c.isSpace() || c.category() == QChar::Symbol_Currency;
}

// The digits and marks of an amount, without its sign, currency and spaces.
QString markedDigits(QStringView text) {
    QString out;
    for (const QChar c : text) {
        if (c.isDigit() || c == u',' || c == u'.') {
            out += c;
        }
    }
    return out;
}

// What an amount's digits say about its decimal mark; nothing when they read either way or have none.
enum class Vote { None, Point, Comma, Open };

// With both marks present, the one that appears last is the decimal mark: in "1.234,56" the comma
// at index 5 follows the point at index 1, so the vote is Comma.
Vote voteOf(const QString& digits) {
    const qsizetype commas = digits.count(u',');
    const qsizetype points = digits.count(u'.');
    if (commas > 0 && points > 0) {
        return digits.lastIndexOf(u',') > digits.lastIndexOf(u'.') ? Vote::Comma : Vote::Point;
    }
    if (commas + points == 0) {
        return Vote::None;
    }
    const QChar mark = commas > 0 ? u',' : u'.';
    // A lone mark is decimal unless exactly three digits follow it: "45,90" leaves two after the
    // comma (Comma), while "1,234" leaves three (Open). Two or more of one mark are group marks,
    // so "1,234,567" votes Point and "1.234.567" votes Comma.
    const bool asDecimal = commas + points == 1 && digits.size() - digits.indexOf(mark) - 1 != 3;
    if (commas + points == 1 && !asDecimal) {
        return Vote::Open;
    }
    return (mark == u',') == asDecimal ? Vote::Comma : Vote::Point;
}

// Digits with group marks only between groups of three: "1,234,567" but not "1,23" or ",123".
std::optional<QString> wholeDigits(QStringView whole, QChar group) {
    QString digits;
    const auto groups = whole.split(group);
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const QStringView g = groups[i];
        // A text with no group mark may be any length, even empty; otherwise the first group holds
        // one to three digits and each later group exactly three.
        const bool sized = groups.size() == 1 || (i == 0 ? g.size() >= 1 && g.size() <= 3 : g.size() == 3);
        if (!sized || !std::all_of(g.begin(), g.end(), [](QChar c) { return c.isDigit(); })) {
            return std::nullopt;
        }
        digits += g;
    }
    return digits;
}

struct Signed {
    QString body;
    bool negative = false;
};

// Splits off one sign before or after the digits, or the parentheses around them.
std::optional<Signed> signedBody(QStringView text) {
    Signed out;
    int signs = 0;
    bool open = false;
    bool closed = false;
    bool bodyEnded = false;
    bool spaced = false;
    for (const QChar c : text) {
        if (ignored(c)) {
            // A space between digits groups them ("1 234,56"); it is checked as a group mark.
            spaced = spaced || (c.isSpace() && !out.body.isEmpty() && out.body.back().isDigit());
            continue;
        }
        // The space is kept only when a digit follows it, so a space before a trailing sign or at
        // the end adds nothing to the body.
        if (spaced && c.isDigit() && !bodyEnded) {
            out.body += u' ';
        }
        spaced = false;
        const bool sign = c == u'-' || c == u'+';
        if (sign || c == u'(' || c == u')') {
            // Once digits have been seen, a sign or parenthesis ends the body; any later body
            // character is refused, as is '(' after the body or ')' without a '('.
            bodyEnded = bodyEnded || !out.body.isEmpty();
            signs += sign ? 1 : 0;
            out.negative = out.negative || c == u'-' || c == u'(';
            open = open || c == u'(';
            closed = closed || c == u')';
            if ((c == u'(' && bodyEnded) || (c == u')' && !open)) {
                return std::nullopt;
            }
            continue;
        }
        if (bodyEnded) {
            return std::nullopt;
        }
        // Letters and stray marks are kept in the body; wholeDigits or the fraction check in
        // readAmount refuses them.
        out.body += c;
    }
    // One sign at most, parentheses balanced, and never a sign together with parentheses, so
    // "-(5)" and "--5" are refused.
    if (signs > 1 || open != closed || (open && signs > 0)) {
        return std::nullopt;
    }
    return out;
}

} // namespace

void DecimalMarkVotes::add(QStringView amount) {
    const QString digits = markedDigits(amount);
    switch (voteOf(digits)) {
    case Vote::Point:
        ++point_;
        break;
    case Vote::Comma:
        ++comma_;
        break;
    case Vote::Open:
        // Only the first undecided amount is kept, to quote in the question.
        if (open_.isEmpty()) {
            open_ = amount.trimmed().toString();
        }
        break;
    case Vote::None:
        break;
    }
}

std::optional<DecimalMark> DecimalMarkVotes::agreed() const {
    if (point_ > 0 && comma_ == 0) {
        return DecimalMark::Point;
    }
    if (comma_ > 0 && point_ == 0) {
        return DecimalMark::Comma;
    }
    // An undecided amount matters only when nothing voted: point votes plus "1,234" still agree on
    // the point. A file whose amounts carry no mark at all reads with the point.
    if (point_ == 0 && comma_ == 0 && open_.isEmpty()) {
        return DecimalMark::Point;
    }
    return std::nullopt;
}

DecimalMark DecimalMarkVotes::decide(Prompter& prompter) const {
    if (const auto mark = agreed()) {
        return *mark;
    }
    // With no undecided amount, the question arises from conflicting votes, so a fixed pair of
    // forms is shown instead.
    const QString example = open_.isEmpty() ? QStringLiteral("1.234,56 / 1,234.56") : quotedText(open_);
    const bool comma = prompter.askYesNo(
        QCoreApplication::translate("AmountText", "The amounts of this file, such as '%1', can be read with "
                                                  "either a point or a comma as the decimal mark.")
            .arg(example) +
        QStringLiteral("\r\n") +
        QCoreApplication::translate(
            "AmountText", "Is the comma the decimal mark, as in 1.234,56? (No reads them as 1,234.56.)"));
    return comma ? DecimalMark::Comma : DecimalMark::Point;
}

AmountReading readAmount(QStringView text, DecimalMark mark, int decimals) {
    const auto parts = signedBody(text);
    if (!parts || !std::any_of(parts->body.begin(), parts->body.end(), [](QChar c) { return c.isDigit(); })) {
        return {std::nullopt, AmountReading::Malformed};
    }
    const QChar point = mark == DecimalMark::Comma ? u',' : u'.';
    const QChar group = mark == DecimalMark::Comma ? u'.' : u',';
    QString grouped = parts->body;
    // Spaces act as group marks only when no real group mark is present; otherwise the space stays
    // in the text and wholeDigits refuses it.
    if (!grouped.contains(group)) {
        grouped.replace(u' ', group);
    }
    // Example with the comma mark: "1.234,56-" gives body "1.234,56"; the comma is at 5, so the
    // fraction is "56" and the whole part "1.234" becomes "1234", read as -1234.56.
    const qsizetype at = grouped.indexOf(point);
    const QStringView body(grouped);
    const QStringView fraction = at < 0 ? QStringView() : body.sliced(at + 1);
    const auto whole = wholeDigits(at < 0 ? body : body.first(at), group);
    if (!whole || !std::all_of(fraction.begin(), fraction.end(), [](QChar c) { return c.isDigit(); })) {
        return {std::nullopt, AmountReading::Malformed};
    }
    // An empty whole part, as in ",50" read with the comma, becomes "0.50". The C locale makes the
    // built text read with a point whatever the user's locale. Text that Money cannot hold is
    // reported as too large.
    const auto value = Money::fromText((whole->isEmpty() ? QStringLiteral("0") : *whole) + QLatin1Char('.') +
                                           fraction.toString(),
                                       QLocale::c());
    if (!value) {
        return {std::nullopt, AmountReading::TooLarge};
    }
    const Money m = value->rounded(decimals);
    if (!withinEnteredRange(m)) {
        return {std::nullopt, AmountReading::TooLarge};
    }
    return {parts->negative ? -m : m, AmountReading::None};
}

QString amountFaultText(const QString& text, AmountReading::Fault fault) {
    if (fault == AmountReading::TooLarge) {
        return QCoreApplication::translate("AmountText",
                                           "'%1' is larger than the largest amount, 99,999,999.9999")
            .arg(quotedText(text));
    }
    return notAmountText(text);
}

bool withinEnteredRange(Money amount) {
    // The limit is symmetric, so a negative amount is held to the same size as a positive one.
    const qint64 raw = amount.raw();
    return raw <= Money::kMaxEnteredRaw && raw >= -Money::kMaxEnteredRaw;
}

} // namespace tv
