#include "register/RegisterView.h"

#include "ledger/Schema.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Statement.h"

#include <algorithm>
#include <array>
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

struct ColumnInfo {
    const char* name;
    ColumnKind kind;
};

using K = ColumnKind;
// In the order of the SELECT list below.
constexpr ColumnInfo kColumns[] = {
    {"Register.RegisterID", K::Text},
    {"Register.PayTypeID", K::Text},
    {"Register.FileID", K::Text},
    {"Register.TransDate", K::Date},
    {"Register.TransTime", K::Time},
    {"Paytype.PayType", K::Text},
    {"Register.MemoID", K::Text},
    {"Register.PayeeID", K::Text},
    {"Register.Tax", K::Flag},
    {"Register.Note1", K::Text},
    {"Register.Note2", K::Text},
    {"Register.Note3", K::Text},
    {"Register.CheckNo", K::Integer},
    {"Register.CategoryID", K::Text},
    {"Register.SubcategoryID", K::Text},
    {"Register.Amount", K::Money},
    {"Register.Expense", K::Flag},
    {"Register.ClearDate", K::Date},
    {"Register.ClearTime", K::Time},
    {"Register.Tag", K::Flag},
    {"Register.Print", K::Flag},
    {"Register.IncomeCalc", K::Derived},
    {"Register.ExpenseCalc", K::Derived},
    {"Payee.Payee", K::Text},
    {"Payee.Payee2", K::Text},
    {"Payee.Payee3", K::Text},
    {"Payee.Payee4", K::Text},
    {"Memo.Memo", K::Text},
    {"Memo.Description1", K::Text},
    {"Memo.Description2", K::Text},
    {"Memo.Description3", K::Text},
    {"Category.Category", K::Text},
    {"Subcategory.Subcategory", K::Text},
    {"Register.Balance", K::Derived},
    {"Register.Bank", K::Derived},
};
static_assert(std::size(kColumns) == std::size_t(ViewColumn::Count));

using C = ViewColumn;

// Where each lookup's identifier and joined texts are, by Lookup.
struct LookupColumns {
    ViewColumn id;
    std::array<ViewColumn, 4> texts;
    int count;
};
const LookupColumns kLookupColumns[] = {
    {C::PayTypeID, {C::PayType}, 1},
    {C::PayeeID, {C::Payee, C::Payee2, C::Payee3, C::Payee4}, 4},
    {C::MemoID, {C::Memo, C::Description1, C::Description2, C::Description3}, 4},
    {C::CategoryID, {C::Category}, 1},
    {C::SubcategoryID, {C::Subcategory}, 1},
};

// Whether the stored value orders in the view as the value read from it does. The program stores
// every value in that form; older or hand-edited data may not.
bool regular(const db::Statement& st, ViewColumn column) {
    using S = db::Statement::Storage;
    const int c = int(column);
    const S s = st.storage(c);
    if (s == S::Null) {
        return true;
    }
    switch (viewColumnKind(column)) {
    case K::Text: {
        const std::string_view text = st.rawText(c);
        // Identifiers order by their own collation, which the rows follow for ASCII ones.
        const bool ascii = column != ViewColumn::RegisterID ||
                           std::all_of(text.begin(), text.end(), [](char ch) { return (ch & 0x80) == 0; });
        return s == S::Text && !text.empty() && ascii;
    }
    case K::Date:
        return s == S::Text && st.rawText(c).size() == 10 && st.date(c).isValid();
    case K::Time:
        return s == S::Text && st.rawText(c).size() == 8 && st.time(c).isValid();
    case K::Integer:
    case K::Money:
        return s == S::Integer;
    case K::Flag:
        return s == S::Integer && (st.int64(c) == 0 || st.int64(c) == 1);
    case K::Derived:
        return true;
    }
    return true;
}

QString textOf(const db::Statement& st, ViewColumn column) {
    return st.text(int(column));
}

// Reads rows of the view. Within one query an identifier decides its joined texts (each join is on
// the lookup's key), so the texts of an identifier are read once and later rows only look it up.
class RowReader {
public:
    explicit RowReader(const ViewReadOptions& options)
        : storedDerived_(options.storedDerived), surveyed_(options.surveyed), irregular_(options.irregular) {
        for (ViewColumn c : options.checked) {
            checked_[std::size_t(c)] = true;
            if (!isLookupText(c)) {
                rowChecked_.push_back(c);
            }
        }
        for (std::size_t c = 0; c < surveyed_.size() && irregular_; ++c) {
            if (surveyed_[c] && !isLookupText(ViewColumn(c))) {
                rowSurveyed_.push_back(ViewColumn(c));
            }
        }
    }

    void read(const db::Statement& st, RegisterRow& r) {
        r = RegisterRow();
        r.registerId = textOf(st, C::RegisterID);
        r.transDate = st.date(int(C::TransDate));
        r.transTime = st.time(int(C::TransTime));
        r.note1 = textOf(st, C::Note1), r.note2 = textOf(st, C::Note2), r.note3 = textOf(st, C::Note3);
        const int check = int(C::CheckNo);
        r.checkNo = st.isNull(check) ? std::nullopt : std::optional<qint64>(st.int64(check));
        r.amount = amount(st, r);
        r.clearDate = st.date(int(C::ClearDate));
        r.clearTime = st.time(int(C::ClearTime));
        r.tax = flag(st, C::Tax, RegisterRow::TaxNull, r);
        r.expense = flag(st, C::Expense, RegisterRow::ExpenseNull, r);
        r.tag = flag(st, C::Tag, RegisterRow::TagNull, r);
        r.print = flag(st, C::Print, RegisterRow::PrintNull, r);
        if (storedDerived_) {
            r.incomeCalc = moneyColumn(st, int(C::IncomeCalc));
            r.expenseCalc = moneyColumn(st, int(C::ExpenseCalc));
            r.balance = moneyColumn(st, int(C::Balance));
            r.bank = moneyColumn(st, int(C::Bank));
        }
        for (std::size_t k = 0; k < std::size(kLookupColumns); ++k) {
            lookup(st, k, r);
        }
        for (ViewColumn c : rowChecked_) {
            r.irregular = r.irregular || !regular(st, c);
        }
        for (ViewColumn c : rowSurveyed_) {
            survey(st, c);
        }
    }

private:
    struct Seen {
        const LookupNames* names;
        bool irregular;
    };
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view v) const { return std::hash<std::string_view>{}(v); }
    };

    void survey(const db::Statement& st, ViewColumn c) {
        if (irregular_ && surveyed_[std::size_t(c)] && !(*irregular_)[std::size_t(c)] && !regular(st, c)) {
            irregular_->set(std::size_t(c));
        }
    }

    static bool flag(const db::Statement& st, ViewColumn c, RegisterRow::NullFlag null, RegisterRow& r) {
        const std::optional<bool> v = st.boolean(int(c));
        if (!v) {
            r.nulls |= null;
        }
        return v.value_or(false);
    }

    // An amount that cannot be read counts as nothing, and the row says so, rather than as what
    // the engine makes of text or as a sum no amount can reach.
    static Money amount(const db::Statement& st, RegisterRow& r) {
        using S = db::Statement::Storage;
        const int c = int(C::Amount);
        const S s = st.storage(c);
        if (s == S::Null) {
            r.nulls |= RegisterRow::AmountNull;
            return {};
        }
        if (s != S::Integer || st.int64(c) > Money::kMaxEnteredRaw || st.int64(c) < -Money::kMaxEnteredRaw) {
            r.nulls |= RegisterRow::AmountUnreadable;
            return {};
        }
        return Money::fromRaw(st.int64(c));
    }

    static bool isLookupText(ViewColumn c) {
        const std::optional<LookupPart> part = lookupPartOf(c);
        return part && part->text >= 0;
    }

    void lookup(const db::Statement& st, std::size_t kind, RegisterRow& r) {
        const LookupColumns& cols = kLookupColumns[kind];
        const std::string_view id = st.rawText(int(cols.id));
        if (id.data() == nullptr) {
            return; // no identifier joins nothing
        }
        auto& seen = seen_[kind];
        auto it = seen.find(id);
        if (it == seen.end()) {
            LookupNames names;
            names.id = textOf(st, cols.id);
            bool irregular = false;
            for (int i = 0; i < cols.count; ++i) {
                const ViewColumn c = cols.texts[std::size_t(i)];
                names.text[std::size_t(i)] = textOf(st, c);
                irregular = irregular || (checked_[std::size_t(c)] && !regular(st, c));
                survey(st, c);
            }
            it = seen.emplace(std::string(id), Seen{internLookupNames(names), irregular}).first;
        }
        r.setNames(ListKind(kind), it->second.names);
        r.irregular = r.irregular || it->second.irregular;
    }

    bool storedDerived_;
    std::array<bool, std::size_t(ViewColumn::Count)> checked_{};
    // Checked columns of the transaction itself; a lookup's texts are checked once per identifier.
    std::vector<ViewColumn> rowChecked_;
    ViewColumnSet surveyed_;
    ViewColumnSet* irregular_;
    std::vector<ViewColumn> rowSurveyed_;
    std::array<std::unordered_map<std::string, Seen, Hash, std::equal_to<>>, std::size(kLookupColumns)> seen_;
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

QString viewColumnName(ViewColumn column) {
    return QString::fromLatin1(kColumns[std::size_t(column)].name);
}

ColumnKind viewColumnKind(ViewColumn column) {
    return kColumns[std::size_t(column)].kind;
}

std::optional<LookupPart> lookupPartOf(ViewColumn column) {
    for (std::size_t k = 0; k < std::size(kLookupColumns); ++k) {
        const LookupColumns& l = kLookupColumns[k];
        if (l.id == column) {
            return LookupPart{ListKind(k), -1};
        }
        for (int i = 0; i < l.count; ++i) {
            if (l.texts[std::size_t(i)] == column) {
                return LookupPart{ListKind(k), i};
            }
        }
    }
    return std::nullopt;
}

std::optional<ViewColumn> viewColumnOf(const QString& tableDotField) {
    for (std::size_t c = 0; c < std::size(kColumns); ++c) {
        if (tableDotField.compare(QLatin1String(kColumns[c].name), Qt::CaseInsensitive) == 0) {
            return ViewColumn(c);
        }
    }
    return std::nullopt;
}

namespace {

// Reads the prepared view into `rows`, which hold at most `n` rows afterwards.
void readView(db::Statement& st, std::size_t n, std::vector<RegisterRow>& rows,
              const ViewReadOptions& options) {
    rows.resize(std::min(rows.size(), n));
    rows.reserve(n);
    RowReader reader(options);
    std::size_t used = 0;
    while (st.step()) {
        if (used == rows.size()) {
            rows.emplace_back();
        }
        reader.read(st, rows[used++]);
    }
    rows.resize(used);
}

} // namespace

void loadRegisterView(db::Database& db, const QString& fileId, const QString& orderByLine,
                      std::vector<RegisterRow>& rows, const ViewReadOptions& options) {
    db::Statement st(db, registerViewSqlText(orderByLine));
    st.bind(":FileID", fileId);
    db::Statement count(db, QStringLiteral("SELECT count(*) FROM Register WHERE FileID = :FileID"));
    count.bind(":FileID", fileId);
    readView(st, count.step() ? std::size_t(count.int64(0)) : 0, rows, options);
}

void loadRegisterViewBetween(db::Database& db, const QString& fileId, const QString& orderByLine,
                             const QDate& begin, const QDate& end, std::vector<RegisterRow>& rows,
                             const ViewReadOptions& options) {
    QStringList sql = registerViewSqlText(orderByLine).split(QLatin1Char('\n'));
    sql.insert(sql.size() - 2, QStringLiteral("AND ((Register.TransDate >= :BeginTransDate)"));
    sql.insert(sql.size() - 2, QStringLiteral("AND (Register.TransDate <= :EndTransDate))"));
    db::Statement st(db, sql.join(QLatin1Char('\n')));
    db::Statement count(db, QStringLiteral("SELECT count(*) FROM Register WHERE FileID = :FileID AND "
                                           "TransDate >= :BeginTransDate AND TransDate <= :EndTransDate"));
    for (db::Statement* s : {&st, &count}) {
        s->bind(":FileID", fileId);
        s->bind(":BeginTransDate", begin);
        s->bind(":EndTransDate", end);
    }
    readView(st, count.step() ? std::size_t(count.int64(0)) : 0, rows, options);
}

void loadRegisterRows(db::Database& db, const QString& fileId, const QStringList& registerIds,
                      std::vector<RegisterRow>& rows, const ViewReadOptions& options) {
    // A statement takes a bounded number of parameters: ask in batches.
    constexpr qsizetype kBatch = 200;
    RowReader reader(options);
    for (qsizetype from = 0; from < registerIds.size(); from += kBatch) {
        const QStringList ids = registerIds.mid(from, kBatch);
        QStringList params;
        for (qsizetype i = 0; i < ids.size(); ++i) {
            params << QStringLiteral(":id%1").arg(i);
        }
        QStringList sql = registerViewSql();
        const qsizetype where = sql.indexOf(QStringLiteral("WHERE Register.FileID = :FileID"));
        sql[where] += QStringLiteral(" AND Register.RegisterID IN (%1)").arg(params.join(QLatin1Char(',')));
        db::Statement st(db, sql.join(QLatin1Char('\n')));
        st.bind(":FileID", fileId);
        for (qsizetype i = 0; i < ids.size(); ++i) {
            st.bind(params[i].toLatin1().constData(), ids[i]);
        }
        while (st.step()) {
            reader.read(st, rows.emplace_back());
        }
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
