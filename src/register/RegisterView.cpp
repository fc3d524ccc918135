#include "register/RegisterView.h"

#include "ledger/Schema.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Statement.h"

#include <string>
#include <unordered_map>

namespace tv {

namespace {

// The tables the view joins and their names in its SQL.
const std::pair<const char*, const char*> kViewTables[] = {
    {"Register", "register"}, {"Paytype", "paytype"},   {"Payee", "payee"},
    {"Memo", "memo"},         {"Category", "category"}, {"Subcategory", "subcategory"},
};

// "Table.Field" when it names a column of the view's tables; empty otherwise.
QString viewColumn(const QString& text) {
    const int dot = text.indexOf(QLatin1Char('.'));
    if (dot <= 0) {
        return {};
    }
    const QString tableName = text.left(dot);
    const QString fieldName = text.mid(dot + 1);
    for (const auto& [sqlName, schemaName] : kViewTables) {
        if (tableName.compare(QLatin1String(sqlName), Qt::CaseInsensitive) != 0) {
            continue;
        }
        if (schema::table(QString::fromLatin1(schemaName)).field(fieldName)) {
            return text;
        }
    }
    return {};
}

// Lookup names and identifiers repeat across a register: share one QString per distinct text
// instead of allocating it for every row.
class Interner {
public:
    QString get(std::string_view bytes) {
        if (bytes.empty()) {
            return {};
        }
        const auto it = known_.find(bytes);
        if (it != known_.end()) {
            return it->second;
        }
        QString s = QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
        known_.emplace(std::string(bytes), s);
        return s;
    }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view v) const { return std::hash<std::string_view>{}(v); }
    };
    std::unordered_map<std::string, QString, Hash, std::equal_to<>> known_;
};

} // namespace

QStringList registerViewSql() {
    return {
        QStringLiteral("SELECT"),
        QStringLiteral("Register.RegisterID, Register.PayTypeID,Register.FileID,"),
        QStringLiteral("Register.TransDate,Register.TransTime,Paytype.PayType,"),
        QStringLiteral("Register.MemoID,Register.PayeeID,Register.Tax,Register.Note1,"),
        QStringLiteral("Register.Note2,Register.Note3,Register.CheckNo,Register.CategoryID,"),
        QStringLiteral("Register.SubcategoryID,Register.Amount,Register.Expense,"),
        QStringLiteral("Register.ClearDate,Register.ClearTime,Register.Tag,Register.Print,"),
        QStringLiteral("Register.IncomeCalc, Register.ExpenseCalc,"),
        QStringLiteral("Payee.Payee,Payee.Payee2,Payee.Payee3,Payee.Payee4,"),
        QStringLiteral("Memo.Memo,Memo.Description1,Memo.Description2,Memo.Description3,"),
        QStringLiteral("Category.Category,Subcategory.Subcategory,"),
        QStringLiteral("Register.Balance,Register.Bank"),
        QStringLiteral("FROM Register LEFT OUTER JOIN PayType ON (Register.PayTypeID = Paytype.PayTypeID)"),
        QStringLiteral("LEFT OUTER JOIN Payee ON (Payee.PayeeID = Register.PayeeID)"),
        QStringLiteral("LEFT OUTER JOIN Memo ON (Memo.MemoID = Register.MemoID)"),
        QStringLiteral("LEFT OUTER JOIN Category ON (Category.CategoryID = Register.CategoryID)"),
        QStringLiteral("LEFT OUTER JOIN Subcategory ON (Subcategory.SubcategoryID = Register.SubcategoryID)"),
        QStringLiteral("WHERE Register.FileID = :FileID"),
        QStringLiteral("GROUP BY Register.RegisterID"),
        kNaturalOrderBy,
    };
}

QString registerViewSqlText(const QString& orderByLine) {
    QStringList sql = registerViewSql();
    // Identifiers order by the moment they encode; the line itself stays as the sort logic knows it.
    sql.last() = QString(orderByLine)
                     .replace(QStringLiteral("Register.RegisterID "),
                              QStringLiteral("Register.RegisterID COLLATE TVID "));
    return sql.join(QLatin1Char('\n'));
}

void loadRegisterView(db::Database& db, const QString& fileId, const QString& orderByLine,
                      std::vector<RegisterRow>& rows) {
    db::Statement st(db, registerViewSqlText(orderByLine));
    st.bind(":FileID", fileId);
    rows.clear();
    {
        db::Statement count(db, QStringLiteral("SELECT count(*) FROM Register WHERE FileID = :FileID"));
        count.bind(":FileID", fileId);
        rows.reserve(count.step() ? std::size_t(count.int64(0)) : 0);
    }
    Interner shared;
    while (st.step()) {
        RegisterRow& r = rows.emplace_back();
        int c = 0;
        const auto text = [&] { return shared.get(st.rawText(c++)); };
        const auto flag = [&] { return st.boolean(c++).value_or(false); };
        const auto money = [&] { return moneyColumn(st, c++); };
        r.registerId = st.text(c++), r.payTypeId = text(), r.fileId = text();
        r.transDate = st.date(c++), r.transTime = st.time(c++);
        r.payType = text(), r.memoId = text(), r.payeeId = text();
        r.tax = flag();
        r.note1 = st.text(c++), r.note2 = st.text(c++), r.note3 = st.text(c++);
        r.checkNo = st.isNull(c) ? std::nullopt : std::optional<qint64>(st.int64(c));
        ++c;
        r.categoryId = text(), r.subcategoryId = text();
        r.amount = money().value_or(Money());
        r.expense = flag();
        r.clearDate = st.date(c++), r.clearTime = st.time(c++);
        r.tag = flag(), r.print = flag();
        r.incomeCalc = money(), r.expenseCalc = money();
        r.payee = text(), r.payee2 = text(), r.payee3 = text(), r.payee4 = text();
        r.memo = text(), r.description1 = text(), r.description2 = text(), r.description3 = text();
        r.category = text(), r.subcategory = text();
        r.balance = money(), r.bank = money();
    }
}

QString BuildRegisterOrderBy(const QString& sortText) {
    const QString text = sortText.trimmed().isEmpty() ? kNaturalSort : sortText;
    QStringList items;
    for (const QString& item : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList parts = QString(item).remove(QLatin1Char('"')).split(QLatin1Char('='));
        if (parts.size() != 2) {
            continue;
        }
        const QString field = viewColumn(parts[0].trimmed());
        const QString direction = parts[1].trimmed().toUpper();
        if (!field.isEmpty() && (direction == QLatin1String("ASC") || direction == QLatin1String("DESC"))) {
            items << field + QLatin1Char(' ') + direction;
        }
    }
    QString result = QStringLiteral("ORDER BY ") + items.join(QStringLiteral(", "));
    if (!result.contains(QStringLiteral("Register.FileID ASC"))) {
        result = result.mid(QStringLiteral("ORDER BY").size()).trimmed();
        result = QStringLiteral("ORDER BY Register.FileID ASC") +
                 (result.isEmpty() ? QString() : QStringLiteral(", ") + result);
        if (!result.contains(QStringLiteral("Register.RegisterID ASC"))) {
            result += QStringLiteral(", Register.RegisterID ASC");
        }
    }
    return result;
}

bool moveCommandsEnabled(const QString& sortText) {
    return sortText == kNaturalSort;
}

void UpdateFileBalance(db::Database& db, const QString& fileId, Money balance) noexcept {
    try {
        db::Statement st(db,
                         QStringLiteral("UPDATE \"File\"\nSET Balance = :Balance\nWHERE FileID = :FileID"));
        st.bind(":Balance", balance);
        st.bind(":FileID", fileId);
        st.run();
    } catch (const db::DbError&) {
        // The files list then shows the previous balance.
    }
}

} // namespace tv
