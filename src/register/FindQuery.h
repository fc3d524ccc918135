#pragma once

#include "register/RegisterRow.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace tv {

enum class FindScope { All, Uncleared, Cleared };

// The transactions of a file whose payee (or its lines), pay type, memo (or its descriptions), notes,
// amount, check number, date or cleared date contain the text, in date order. Letter case does not
// matter; amounts match as written with a decimal point and no grouping ("1234.50"), so "$1,234.5"
// finds them; dates as "yyyy-mm-dd", and a text that reads as a date finds that day exactly.
// It searches the register's rows already in memory (all of the file's, hidden ones too), so a
// keystroke costs no query, and it answers with the rows' positions rather than copies of them.
class FindQuery {
public:
    FindQuery(const std::vector<RegisterRow>& rows, QLocale locale = QLocale());
    // The positions in the rows of the transactions found, in date order (equal dates in the
    // rows' order).
    std::vector<quint32> run(const QString& text, FindScope scope, const QDate& today) const;
    const RegisterRow& row(quint32 position) const { return rows_[position]; }

private:
    struct Needle;
    bool matches(quint32 position, const Needle& needle) const;
    void indexEntries() const;

    const std::vector<RegisterRow>& rows_;
    QLocale locale_;
    // Every position in date order.
    std::vector<quint32> byDate_;
    // Per row, the slot of its pay type, payee and memo entries among the distinct ones, so that
    // each entry's texts are searched once per keystroke; made at the first search with text.
    mutable std::vector<std::array<quint32, 3>> slots_;
    mutable std::vector<const LookupNames*> entries_;
};

} // namespace tv
