#include "register/RegisterView.h"

#include "ledger/Schema.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/RecordIdOrder.h"
#include "platform/db/Statement.h"
#include "register/RegisterOrder.h"
#include "register/RowSort.h"

#include <algorithm>
#include <array>
#include <functional>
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
template <class Source> bool regularValue(const Source& st, int c, ColumnKind kind, bool identifier) {
    using S = db::Statement::Storage;
    const S s = st.storage(c);
    if (s == S::Null) {
        return true;
    }
    switch (kind) {
    case K::Text: {
        const std::string_view text = st.rawText(c);
        // Identifiers order by their own collation, which the rows follow for ASCII ones.
        const bool ascii =
            !identifier || std::all_of(text.begin(), text.end(), [](char ch) { return (ch & 0x80) == 0; });
        return s == S::Text && !text.empty() && ascii;
    }
    case K::Date:
        return s == S::Text && st.rawText(c).size() == 10 && st.date(c).isValid();
    case K::Time:
        return s == S::Text && st.rawText(c).size() == 8 && st.time(c).isValid();
    case K::Integer:
        return s == S::Integer;
    case K::Money:
        // An amount past the largest reads as 0 and so cannot be placed by its value.
        return s == S::Integer && st.int64(c) <= Money::kMaxEnteredRaw &&
               st.int64(c) >= -Money::kMaxEnteredRaw;
    case K::Flag:
        return s == S::Integer && (st.int64(c) == 0 || st.int64(c) == 1);
    case K::Derived:
        return true;
    }
    return true;
}

template <class Source> bool regular(const Source& st, ViewColumn column) {
    return regularValue(st, int(column), viewColumnKind(column), column == ViewColumn::RegisterID);
}

// The current row's values of the transaction's own columns, each fetched from the engine once.
// A value stored in another form than the column's is converted by the statement, as before.
class RowCells {
public:
    using S = db::Statement::Storage;

    explicit RowCells(bool storedDerived) {
        for (std::size_t c = 0; c < std::size(kColumns); ++c) {
            const ViewColumn column = ViewColumn(c);
            const bool derived = viewColumnKind(column) == K::Derived;
            if (QLatin1String(kColumns[c].name).startsWith(QLatin1String("Register.")) &&
                column != C::FileID && (storedDerived || !derived)) {
                fetched_.push_back(int(c));
            }
        }
    }
    void fetch(const db::Statement& st) {
        st_ = &st;
        for (int c : fetched_) {
            cells_[std::size_t(c)] = st.cell(c);
        }
    }

    S storage(int c) const { return cell(c).storage; }
    bool isNull(int c) const { return storage(c) == S::Null; }
    std::string_view rawText(int c) const {
        return storage(c) == S::Text ? cell(c).text : (isNull(c) ? std::string_view() : st_->rawText(c));
    }
    qint64 int64(int c) const { return storage(c) == S::Integer ? cell(c).integer : st_->int64(c); }
    std::optional<bool> boolean(int c) const {
        return isNull(c) ? std::nullopt : std::optional<bool>(int64(c) != 0);
    }
    QString text(int c) const {
        if (storage(c) == S::Text) {
            return QString::fromUtf8(cell(c).text.data(), qsizetype(cell(c).text.size()));
        }
        return isNull(c) ? QString() : st_->text(c);
    }
    QDate date(int c) const {
        return storage(c) == S::Text ? db::dateFromSql(cell(c).text) : (isNull(c) ? QDate() : st_->date(c));
    }
    QTime time(int c) const {
        return storage(c) == S::Text ? db::timeFromSql(cell(c).text) : (isNull(c) ? QTime() : st_->time(c));
    }
    std::optional<Money> money(int c) const {
        return isNull(c) ? std::nullopt : std::optional<Money>(Money::fromRaw(int64(c)));
    }

private:
    const db::Statement::Cell& cell(int c) const { return cells_[std::size_t(c)]; }

    const db::Statement* st_ = nullptr;
    std::vector<int> fetched_;
    std::array<db::Statement::Cell, std::size(kColumns)> cells_{};
};

// A lookup entry as the reader keeps it: its interned names, and which of its texts are stored in a
// form that orders otherwise than they read.
struct LookupEntry {
    const LookupNames* names;
    ViewColumnSet irregular;
};

// The entry a statement's row gives: the identifier at `idColumn`, the texts from `firstText` on.
LookupEntry entryAt(const db::Statement& st, const LookupColumns& cols, int idColumn, int firstText) {
    LookupNames names;
    names.id = st.text(idColumn);
    ViewColumnSet irregular;
    for (int i = 0; i < cols.count; ++i) {
        names.text[std::size_t(i)] = st.text(firstText + i);
        irregular[std::size_t(cols.texts[std::size_t(i)])] =
            !regularValue(st, firstText + i, ColumnKind::Text, false);
    }
    return {internLookupNames(names), irregular};
}

// Reads rows of the view. Within one query an identifier decides its joined texts (each join is on
// the lookup's key), so the texts of an identifier are read once and later rows only look it up.
class RowReader {
public:
    explicit RowReader(const ViewReadOptions& options)
        : storedDerived_(options.storedDerived), surveyed_(options.surveyed), irregular_(options.irregular),
          cells_(options.storedDerived) {
        for (ViewColumn c : options.checked) {
            checkedSet_.set(std::size_t(c));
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

    // A lookup entry read beforehand from its table; false when its identifier came twice.
    bool prefill(std::size_t kind, std::string id, const LookupEntry& entry) {
        prefilled_ = true;
        return seen_[kind].emplace(std::move(id), entry).second;
    }
    // A transaction named an entry by a value that is not text: only the joins can tell what it names.
    bool joinsNeeded() const { return joinsNeeded_; }

    void read(const db::Statement& st, RegisterRow& r) {
        RowCells& cells = cells_;
        cells.fetch(st);
        r = RegisterRow();
        r.registerId = cells.text(int(C::RegisterID));
        if (cells.storage(int(C::RegisterID)) == db::Statement::Storage::Text) {
            r.idKey = db::recordIdKey(cells.rawText(int(C::RegisterID))).value_or(0);
        }
        r.transDate = cells.date(int(C::TransDate));
        r.transTime = cells.time(int(C::TransTime));
        r.setNotes({cells.text(int(C::Note1)), cells.text(int(C::Note2)), cells.text(int(C::Note3))});
        const int check = int(C::CheckNo);
        r.checkNo = cells.isNull(check) ? std::nullopt : std::optional<qint64>(cells.int64(check));
        r.amount = amount(cells, r);
        r.clearDate = cells.date(int(C::ClearDate));
        r.clearTime = cells.time(int(C::ClearTime));
        r.tax = flag(cells, C::Tax, RegisterRow::TaxNull, r);
        r.expense = flag(cells, C::Expense, RegisterRow::ExpenseNull, r);
        r.tag = flag(cells, C::Tag, RegisterRow::TagNull, r);
        r.print = flag(cells, C::Print, RegisterRow::PrintNull, r);
        if (storedDerived_) {
            r.incomeCalc = cells.money(int(C::IncomeCalc));
            r.expenseCalc = cells.money(int(C::ExpenseCalc));
            r.balance = cells.money(int(C::Balance));
            r.bank = cells.money(int(C::Bank));
        }
        for (std::size_t k = 0; k < std::size(kLookupColumns); ++k) {
            lookup(st, cells, k, r);
        }
        for (ViewColumn c : rowChecked_) {
            r.irregular = r.irregular || !regular(cells, c);
        }
        for (ViewColumn c : rowSurveyed_) {
            survey(cells, c);
        }
    }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view v) const { return std::hash<std::string_view>{}(v); }
    };

    void survey(const RowCells& cells, ViewColumn c) {
        if (irregular_ && surveyed_[std::size_t(c)] && !(*irregular_)[std::size_t(c)] && !regular(cells, c)) {
            irregular_->set(std::size_t(c));
        }
    }

    static bool flag(const RowCells& cells, ViewColumn c, RegisterRow::NullFlag null, RegisterRow& r) {
        const std::optional<bool> v = cells.boolean(int(c));
        if (!v) {
            r.nulls |= null;
        }
        return v.value_or(false);
    }

    // An amount that cannot be read counts as nothing, and the row says so, rather than as what
    // the engine makes of text or as a sum no amount can reach.
    static Money amount(const RowCells& cells, RegisterRow& r) {
        using S = db::Statement::Storage;
        const int c = int(C::Amount);
        const S s = cells.storage(c);
        if (s == S::Null) {
            r.nulls |= RegisterRow::AmountNull;
            return {};
        }
        if (s != S::Integer || cells.int64(c) > Money::kMaxEnteredRaw ||
            cells.int64(c) < -Money::kMaxEnteredRaw) {
            r.nulls |= RegisterRow::AmountUnreadable;
            return {};
        }
        return Money::fromRaw(cells.int64(c));
    }

    static bool isLookupText(ViewColumn c) {
        const std::optional<LookupPart> part = lookupPartOf(c);
        return part && part->text >= 0;
    }

    void lookup(const db::Statement& st, const RowCells& cells, std::size_t kind, RegisterRow& r) {
        const LookupColumns& cols = kLookupColumns[kind];
        const std::string_view id = cells.rawText(int(cols.id));
        if (id.data() == nullptr) {
            return; // no identifier joins nothing
        }
        // Only a text identifier joins as its text does: bytes of the same text join nothing.
        const bool text = cells.storage(int(cols.id)) == db::Statement::Storage::Text;
        joinsNeeded_ = joinsNeeded_ || (prefilled_ && !text);
        auto& seen = seen_[kind];
        auto it = text ? seen.find(id) : seen.end();
        if (it == seen.end()) {
            // The joined texts as the statement gives them: none when the lookups were read
            // beforehand and the entry is not among them. The texts of a lookup stand together.
            const LookupEntry joined = entryAt(st, cols, int(cols.id), int(cols.texts[0]));
            if (!text) {
                use(joined, ListKind(kind), r);
                return;
            }
            it = seen.emplace(std::string(id), joined).first;
        }
        use(it->second, ListKind(kind), r);
    }

    void use(const LookupEntry& seen, ListKind kind, RegisterRow& r) {
        r.setNames(kind, seen.names);
        r.irregular = r.irregular || (seen.irregular & checkedSet_).any();
        if (irregular_) {
            *irregular_ |= seen.irregular & surveyed_;
        }
    }

    bool storedDerived_;
    ViewColumnSet checkedSet_;
    bool prefilled_ = false;
    bool joinsNeeded_ = false;
    // Checked columns of the transaction itself; a lookup's texts are checked once per identifier.
    std::vector<ViewColumn> rowChecked_;
    ViewColumnSet surveyed_;
    ViewColumnSet* irregular_;
    std::vector<ViewColumn> rowSurveyed_;
    std::array<std::unordered_map<std::string, LookupEntry, Hash, std::equal_to<>>, std::size(kLookupColumns)>
        seen_;
    RowCells cells_;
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
void readView(db::Statement& st, std::size_t n, std::vector<RegisterRow>& rows, RowReader& reader) {
    rows.resize(std::min(rows.size(), n));
    rows.reserve(n);
    std::size_t used = 0;
    while (st.step()) {
        if (used == rows.size()) {
            rows.emplace_back();
        }
        reader.read(st, rows[used++]);
    }
    rows.resize(used);
}

// The view's SQL with conditions added to its WHERE line.
QString viewSqlWhere(const QString& orderByLine, const QString& conditions) {
    QStringList sql = registerViewSqlText(orderByLine).split(QLatin1Char('\n'));
    const qsizetype where = sql.indexOf(QStringLiteral("WHERE Register.FileID = :FileID"));
    sql[where] += conditions;
    return sql.join(QLatin1Char('\n'));
}

// The view's columns of the transaction alone, in the view's positions; the joined texts are NULL.
QString transactionsSql(const QString& conditions) {
    QStringList select;
    for (const ColumnInfo& c : kColumns) {
        const QLatin1String name(c.name);
        select << (name.startsWith(QLatin1String("Register.")) ? QString(name) : QStringLiteral("NULL"));
    }
    return QStringLiteral("SELECT %1\nFROM Register\nWHERE Register.FileID = :FileID%2")
        .arg(select.join(QLatin1Char(',')), conditions);
}

// Reads the five lookup tables into the reader. False when an identifier is stored as other than
// text or comes twice: then only the view's joins (and its grouping) say what a transaction shows.
bool prefillLookups(db::Database& db, RowReader& reader) {
    for (std::size_t k = 0; k < std::size(kLookupColumns); ++k) {
        const LookupColumns& cols = kLookupColumns[k];
        const QString table = viewColumnName(cols.texts[0]).section(QLatin1Char('.'), 0, 0);
        QStringList select{table + QLatin1Char('.') + viewColumnName(cols.id).section(QLatin1Char('.'), 1)};
        for (int i = 0; i < cols.count; ++i) {
            select << viewColumnName(cols.texts[std::size_t(i)]);
        }
        db::Statement st(db, QStringLiteral("SELECT %1 FROM %2").arg(select.join(QLatin1Char(',')), table));
        while (st.step()) {
            if (st.storage(0) != db::Statement::Storage::Text) {
                return false;
            }
            if (!reader.prefill(k, std::string(st.rawText(0)), entryAt(st, cols, 0, 1))) {
                return false;
            }
        }
    }
    return true;
}

// The order's columns are checked, whatever the caller asked, so a row the order cannot place is seen.
ViewReadOptions checkingOrder(ViewReadOptions options, const RegisterOrder& order) {
    for (ViewColumn c : order.columns()) {
        if (std::find(options.checked.begin(), options.checked.end(), c) == options.checked.end()) {
            options.checked.push_back(c);
        }
    }
    return options;
}

// Reads the file's transactions alone with the lookups taken from memory, and orders them there.
// False when the data needs the view's own query: an identifier that is not text, or a value stored
// in a form the order in memory cannot place.
bool loadInMemory(db::Database& db, const RegisterOrder& order, const QString& conditions,
                  const std::function<void(db::Statement&)>& bind, std::size_t n,
                  std::vector<RegisterRow>& rows, const ViewReadOptions& options) {
    if (!order.placeable()) {
        return false;
    }
    RowReader reader(checkingOrder(options, order));
    if (!prefillLookups(db, reader)) {
        return false;
    }
    db::Statement st(db, transactionsSql(conditions));
    bind(st);
    readView(st, n, rows, reader);
    if (reader.joinsNeeded() ||
        std::any_of(rows.begin(), rows.end(), [](const RegisterRow& r) { return r.irregular; })) {
        return false;
    }
    sortRows(rows, order);
    return true;
}

// Runs the view for the rows the conditions select. Five joins per transaction and SQLite's sort of
// every column cost seconds on a large file; reading the transactions alone, the lookups once and
// ordering in memory gives the same rows in the same order, and where it cannot the query runs.
void loadOrdered(db::Database& db, const QString& orderByLine, const QString& conditions,
                 const std::function<void(db::Statement&)>& bind, std::vector<RegisterRow>& rows,
                 const ViewReadOptions& options) {
    db::Statement count(db,
                        QStringLiteral("SELECT count(*) FROM Register WHERE FileID = :FileID") + conditions);
    bind(count);
    const std::size_t n = count.step() ? std::size_t(count.int64(0)) : 0;
    if (loadInMemory(db, RegisterOrder(orderByLine), conditions, bind, n, rows, options)) {
        return;
    }
    db::Statement st(db, viewSqlWhere(orderByLine, conditions));
    bind(st);
    RowReader reader(options);
    readView(st, n, rows, reader);
}

} // namespace

void loadRegisterView(db::Database& db, const QString& fileId, const QString& orderByLine,
                      std::vector<RegisterRow>& rows, const ViewReadOptions& options) {
    loadOrdered(
        db, orderByLine, QString(), [&](db::Statement& st) { st.bind(":FileID", fileId); }, rows, options);
}

void loadRegisterViewBetween(db::Database& db, const QString& fileId, const QString& orderByLine,
                             const QDate& begin, const QDate& end, std::vector<RegisterRow>& rows,
                             const ViewReadOptions& options) {
    const auto bind = [&](db::Statement& st) {
        st.bind(":FileID", fileId);
        st.bind(":BeginTransDate", begin);
        st.bind(":EndTransDate", end);
    };
    loadOrdered(
        db, orderByLine,
        QStringLiteral(" AND Register.TransDate >= :BeginTransDate AND Register.TransDate <= :EndTransDate"),
        bind, rows, options);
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
