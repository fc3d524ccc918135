#pragma once

#include "ledger/Money.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <optional>
#include <vector>

namespace tv::db {
class Database;
}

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
// finds them; a text that reads as a date finds that day exactly. Values are bound, never spliced.
class FindQuery {
public:
    FindQuery(db::Database& db, QString fileId, QLocale locale = QLocale());
    std::vector<FindResult> run(const QString& text, FindScope scope, const QDate& today) const;

private:
    db::Database& db_;
    QString fileId_;
    QLocale locale_;
};

} // namespace tv
