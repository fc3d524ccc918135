/*
 * Holds the row type a reader stages and the column layout the wizard shows for each import
 * format. Payee, pay type, memo and category live in the row itself. The other nine texts live in
 * an ExtraTexts array, allocated on the first non-empty set, and text/setText route each
 * StagedText to one place or the other. StagingLayout picks the columns for a format and gives
 * each a header title, a translated title and a width in characters. stagedAmount and
 * stagedCheckNo read a row's pay type the way Finish needs it, and DroppedLines counts unreadable
 * lines while quoting only the first few.
 */
#include "interchange/StagedRow.h"

#include "interchange/ReaderSupport.h"

#include <QCoreApplication>

namespace tv {

namespace {

// Packs Payee2–Payee4 and Note1–Description3 into 0..8 by skipping Memo and Category, which sit
// between them in the enum. For example, Payee2 (2) gives 0, Note1 (7) gives 7-2-2 = 3, and
// Description3 (12) gives 8, the last slot of the nine.
std::size_t extraIndex(StagedText which) {
    return std::size_t(int(which) - int(StagedText::Payee2) - (which >= StagedText::Note1 ? 2 : 0));
}

// The texts that live in the row itself.
template <typename Row> auto ownText(Row& r, StagedText which) -> decltype(&r.payType) {
    // For a const row the return type is const QString*, so text() and setText() share this one
    // switch. Any other text gives nullptr and goes to the extras.
    switch (which) {
    case StagedText::PayType:
        return &r.payType;
    case StagedText::Payee:
        return &r.payee;
    case StagedText::Memo:
        return &r.memo;
    case StagedText::Category:
        return &r.category;
    default:
        return nullptr;
    }
}

} // namespace

const QString& ExtraTexts::get(StagedText which) const {
    // Rows with no extras all share this one empty string, so no array is allocated just to answer
    // a read.
    static const QString none;
    return texts_ ? (*texts_)[extraIndex(which)] : none;
}

void ExtraTexts::set(StagedText which, QString text) {
    if (!texts_) {
        // Setting an empty text on a row without extras leaves it without, which is what an unset
        // text reads as anyway.
        if (text.isEmpty()) {
            return;
        }
        texts_ = std::make_unique<Texts>();
    }
    (*texts_)[extraIndex(which)] = std::move(text);
}

const QString& StagedRow::text(StagedText which) const {
    if (const QString* own = ownText(*this, which)) {
        return *own;
    }
    return extras.get(which);
}

void StagedRow::setText(StagedText which, QString value) {
    if (QString* own = ownText(*this, which)) {
        *own = std::move(value);
    } else {
        extras.set(which, std::move(value));
    }
}

// Ofx, Tvk and Tv3 take the default layout. Only Qif has a Category column, and only Csv has the
// extra payee, note and description columns.
StagingLayout StagingLayout::of(ImportFormat format) {
    using C = StagedColumn;
    StagingLayout layout;
    layout.format = format;
    switch (format) {
    case ImportFormat::Qif:
        layout.columns = {C::Select, C::Duplicate, C::Date,   C::PayType, C::Payee,
                          C::Memo,   C::Category,  C::Income, C::Expense, C::ClearDate};
        break;
    case ImportFormat::Csv:
        layout.columns = {C::Select,       C::Duplicate,    C::Date,        C::PayType, C::Payee,
                          C::Payee2,       C::Payee3,       C::Payee4,      C::Memo,    C::Income,
                          C::Expense,      C::ClearDate,    C::Note1,       C::Note2,   C::Note3,
                          C::Description1, C::Description2, C::Description3};
        break;
    default:
        layout.columns = {C::Select, C::Duplicate, C::Date,    C::PayType,  C::Payee,
                          C::Memo,   C::Income,    C::Expense, C::ClearDate};
        break;
    }
    return layout;
}

bool StagingLayout::has(StagedColumn c) const {
    return std::find(columns.begin(), columns.end(), c) != columns.end();
}

namespace {

// In StagedColumn order.
const char* const kTitles[] = {
    QT_TRANSLATE_NOOP("StagingLayout", "Select"),        QT_TRANSLATE_NOOP("StagingLayout", "Duplicate?"),
    QT_TRANSLATE_NOOP("StagingLayout", "Date"),          QT_TRANSLATE_NOOP("StagingLayout", "Pay Type"),
    QT_TRANSLATE_NOOP("StagingLayout", "Payee"),         QT_TRANSLATE_NOOP("StagingLayout", "Payee 2"),
    QT_TRANSLATE_NOOP("StagingLayout", "Payee 3"),       QT_TRANSLATE_NOOP("StagingLayout", "Payee 4"),
    QT_TRANSLATE_NOOP("StagingLayout", "Memo"),          QT_TRANSLATE_NOOP("StagingLayout", "Category"),
    QT_TRANSLATE_NOOP("StagingLayout", "Income"),        QT_TRANSLATE_NOOP("StagingLayout", "Expense"),
    QT_TRANSLATE_NOOP("StagingLayout", "Cleared"),       QT_TRANSLATE_NOOP("StagingLayout", "Note 1"),
    QT_TRANSLATE_NOOP("StagingLayout", "Note 2"),        QT_TRANSLATE_NOOP("StagingLayout", "Note 3"),
    QT_TRANSLATE_NOOP("StagingLayout", "Description 1"), QT_TRANSLATE_NOOP("StagingLayout", "Description 2"),
    QT_TRANSLATE_NOOP("StagingLayout", "Description 3")};

} // namespace

QString StagingLayout::title(StagedColumn c) const {
    // Indexed by the enum's value, so kTitles must list one entry per StagedColumn in declaration
    // order. This stays untranslated because the comma-separated reader matches it against a
    // file's header.
    return QString::fromLatin1(kTitles[int(c)]);
}

QString StagingLayout::shownTitle(StagedColumn c) const {
    return QCoreApplication::translate("StagingLayout", kTitles[int(c)]);
}

// For example, Payee is 15 characters for Qif and 18 for every other format. Dates are 9 for Qif
// and Ofx and 10 otherwise, and columns without a case (notes, descriptions) get 20.
int StagingLayout::widthChars(StagedColumn c) const {
    using C = StagedColumn;
    const bool qif = format == ImportFormat::Qif;
    const bool bank = qif || format == ImportFormat::Ofx;
    switch (c) {
    case C::Select:
        return 5;
    case C::Duplicate:
        return 10;
    case C::Date:
    case C::ClearDate:
        return bank ? 9 : 10;
    case C::PayType:
        return 10;
    case C::Payee:
    case C::Memo:
        return qif ? 15 : 18;
    case C::Payee2:
    case C::Payee3:
    case C::Payee4:
        return 18;
    case C::Category:
        return 15;
    case C::Income:
    case C::Expense:
        return qif ? 7 : 9;
    default:
        return 20;
    }
}

StagedAmount stagedAmount(const StagedRow& row) {
    // Tests for presence, not value, so an income of zero still makes the row a deposit.
    if (row.income) {
        return {row.income, false};
    }
    // An expense with a blank pay type comes out as a deposit of that amount.
    return {row.expense, !row.payType.trimmed().isEmpty()};
}

std::optional<qint64> stagedCheckNo(const QString& payType) {
    const QString p = payType.trimmed();
    // A whole number of -1 is not taken as a check number. The text then goes on to the "Void"
    // test.
    if (const auto n = wholeNumber(p); n && *n != -1) {
        return n;
    }
    // The match is case-sensitive. "Void" is cut out wherever it stands, and the remaining text
    // goes to wholeNumber.
    if (const qsizetype at = p.indexOf(QStringLiteral("Void")); at >= 0) {
        return wholeNumber(QString(p).remove(at, 4));
    }
    return std::nullopt;
}

void DroppedLines::add(qsizetype line, const QString& text) {
    // Every call counts, but only the first kQuoted (3) are kept. For example, five dropped lines
    // give count 5 with three quoted.
    ++count;
    if (first.size() < kQuoted) {
        first.emplace_back(line, text);
    }
}

} // namespace tv
