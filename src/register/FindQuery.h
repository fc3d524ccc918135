#pragma once

#include "ledger/Money.h"
#include "register/RegisterRow.h"

#include <QDate>
#include <QHash>
#include <QLocale>
#include <QString>
#include <optional>
#include <vector>

namespace tv {

// One transaction the find window lists.
struct FindResult {
    QString registerId;
    QDate transDate;
    QString payType, payee, memo;
    Money amount;
    bool expense = false;
    std::optional<qint64> checkNo;
    QDate clearDate;
};

enum class FindScope { All, Uncleared, Cleared };

// The transactions of a file whose payee (or its lines), pay type, memo (or its descriptions), notes,
// amount, check number, date or cleared date contain the text, in date order. Letter case does not
// matter; amounts match as written with a decimal point and no grouping ("1234.50"), so "$1,234.5"
// finds them; dates as "yyyy-mm-dd", and a text that reads as a date finds that day exactly.
// It searches the register's rows already in memory (all of the file's, hidden ones too), so a
// keystroke costs no query.
class FindQuery {
public:
    FindQuery(const std::vector<RegisterRow>& rows, QLocale locale = QLocale());
    std::vector<FindResult> run(const QString& text, FindScope scope, const QDate& today) const;

private:
    // The typed text in the forms the fields are compared with.
    struct Needle {
        QString text, amount;
        std::optional<QDate> date;
        bool digits = false, amountLike = false, dateLike = false;
        mutable QHash<const LookupNames*, bool> entries; // what each lookup entry's texts gave
    };
    bool matches(const RegisterRow& r, const Needle& needle) const;

    const std::vector<RegisterRow>& rows_;
    QLocale locale_;
};

} // namespace tv
