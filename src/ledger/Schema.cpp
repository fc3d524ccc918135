/*
 * Describes every table the program needs (typed columns with text widths, indexes and a version)
 * in one list built on first use, and turns those descriptions into SQL. Tables and fields are
 * found by name without regard to case. table and textWidth throw out_of_range where findTable and
 * Table::field return nullptr. createTable issues the CREATE TABLE, then each index, then writes
 * the table's version, so indexes always follow the table they refer to.
 */
#include "ledger/Schema.h"

#include "platform/db/Database.h"

#include <stdexcept>

namespace tv::schema {

namespace {

using F = FieldType;
// The version written for most tables; memo and payee carry {4, 9} and register carries {4, 8}.
constexpr db::UserVersion v46{4, 6};

// Each entry gives the name, the fields in column order, the indexes and the version.
// createTableSql makes the first field the primary key. Index columns are ";"-separated, and a
// true third member makes every column of that index case-insensitive; for example, file's
// UserIDIdx covers UserID and FileName under NOCASE.
std::vector<Table> makeTables() {
    return {
        {"category",
         {{"CategoryID", F::Text, 8}, {"Category", F::Text, 50}},
         {{"CategoryIdx", "Category", true}},
         v46},
        {"check",
         {{"CheckID", F::Text, 8}, {"CheckName", F::Text, 50}, {"Check", F::Blob}},
         {{"CheckName", "CheckName", true}},
         v46},
        {"checkupdate",
         {{"CheckID", F::Text, 8}, {"CheckName", F::Text, 50}, {"Check", F::Blob}},
         {{"CheckName", "CheckName", true}},
         v46},
        {"due",
         {{"DueID", F::Text, 8},
          {"UserID", F::Text, 8},
          {"FileID", F::Text, 8},
          {"DueDate", F::Date},
          {"PayTypeID", F::Text, 8},
          {"PayeeID", F::Text, 8},
          {"MemoID", F::Text, 8},
          {"Amount", F::Money},
          {"Expense", F::Boolean},
          {"Reviewed", F::Boolean},
          {"Cleared", F::Boolean},
          {"CategoryID", F::Text, 8},
          {"SubcategoryID", F::Text, 8},
          {"Tax", F::Boolean}},
         {{"UserIDIdx", "UserID"}},
         v46},
        {"file",
         {{"FileID", F::Text, 8},
          {"UserID", F::Text, 8},
          {"FileName", F::Text, 30},
          {"FileDate", F::Date},
          {"BeginBal", F::Money},
          {"Balance", F::Money}},
         {{"UserIDIdx", "UserID;FileName", true}},
         v46},
        {"lookup",
         {{"LookupID", F::Text, 8},
          {"UserID", F::Text, 8},
          {"PayeeID", F::Text, 8},
          {"MemoID", F::Text, 8},
          {"Amount", F::Money}},
         {{"PayeeIDIdx", "PayeeID"}},
         v46},
        {"memo",
         {{"MemoID", F::Text, 8},
          {"Memo", F::Text, 100},
          {"Description1", F::Text, 50},
          {"Description2", F::Text, 50},
          {"Description3", F::Text, 50},
          {"Expense", F::Boolean}},
         {{"MemoIdx", "Memo", true}},
         {4, 9}},
        {"payee",
         {{"PayeeID", F::Text, 8},
          {"Payee", F::Text, 100},
          {"Expense", F::Boolean},
          {"Payee2", F::Text, 50},
          {"Payee3", F::Text, 50},
          {"Payee4", F::Text, 50}},
         {{"PayeeIdx", "Payee", true}},
         {4, 9}},
        {"paytype",
         {{"PaytypeID", F::Text, 8},
          {"Paytype", F::Text, 30},
          {"Default", F::Boolean},
          {"Cleared", F::Boolean}},
         {{"PayTypeIdx", "Paytype", true}},
         v46},
        {"register",
         {{"RegisterID", F::Text, 8}, {"FileID", F::Text, 8},        {"PayTypeID", F::Text, 8},
          {"PayeeID", F::Text, 8},    {"MemoID", F::Text, 8},        {"TransDate", F::Date},
          {"CheckNo", F::Integer},    {"Amount", F::Money},          {"IncomeCalc", F::Money},
          {"ExpenseCalc", F::Money},  {"ClearDate", F::Date},        {"Expense", F::Boolean},
          {"Tag", F::Boolean},        {"Print", F::Boolean},         {"Note1", F::Text, 50},
          {"Note2", F::Text, 50},     {"Note3", F::Text, 50},        {"Tax", F::Boolean},
          {"Bank", F::Money},         {"Balance", F::Money},         {"CategoryID", F::Text, 8},
          {"TransTime", F::Time},     {"SubcategoryID", F::Text, 8}, {"ClearTime", F::Time}},
         {{"FileIDIdx", "FileID"},
          {"TransDateTime", "FileID;TransDate;TransTime;RegisterID"},
          {"ClearDateTime", "FileID;ClearDate;ClearTime;RegisterID"},
          {"PayTypeID", "PayTypeID"},
          {"PayeeID", "PayeeID"},
          {"MemoID", "MemoID"},
          {"CategoryID", "CategoryID"},
          {"SubcategoryID", "SubcategoryID"}},
         {4, 8}},
        {"reoccur",
         {{"ReoccurID", F::Text, 8},
          {"UserID", F::Text, 8},
          {"FileID", F::Text, 8},
          {"NextDate", F::Date},
          {"Repeat", F::Text, 20},
          {"PayTypeID", F::Text, 8},
          {"PayeeID", F::Text, 8},
          {"MemoID", F::Text, 8},
          {"Amount", F::Money},
          {"Expense", F::Boolean},
          {"DaysBefore", F::Integer},
          {"Cleared", F::Boolean},
          {"CategoryID", F::Text, 8},
          {"SubcategoryID", F::Text, 8},
          {"Tax", F::Boolean}},
         {{"UserIDIdx", "UserID"}},
         v46},
        {"split",
         {{"SplitID", F::Text, 8},
          {"RegisterID", F::Text, 8},
          {"CategoryID", F::Text, 8},
          {"SubcategoryID", F::Text, 8},
          {"SplitDescription1", F::Text, 50},
          {"SplitDescription2", F::Text, 50},
          {"SplitDescription3", F::Text, 50},
          {"Amount", F::Money},
          {"Tax", F::Boolean}},
         {{"RegisterIDIdx", "RegisterID;SplitID"}},
         v46},
        {"subcategory",
         {{"SubcategoryID", F::Text, 8}, {"Subcategory", F::Text, 50}},
         {{"SubcategoryIdx", "Subcategory", true}},
         v46},
        {"user",
         {{"UserID", F::Text, 8}, {"User", F::Text, 30}, {"Password", F::Text, 30}, {"FileID", F::Text, 8}},
         {{"UserIdx", "User", true}},
         v46},
    };
}

} // namespace

// A linear search that ignores case, so "userid" finds UserID. The pointer aims into fields, which
// live as long as the static list in tables().
const Field* Table::field(const QString& fieldName) const {
    for (const Field& f : fields) {
        if (fieldName.compare(QLatin1String(f.name), Qt::CaseInsensitive) == 0) {
            return &f;
        }
    }
    return nullptr;
}

// Built once on the first call, and the initialisation of a function-local static is thread-safe.
// The vector is never changed afterwards, so the references and pointers handed out by table,
// findTable and field stay valid for the life of the program.
const std::vector<Table>& tables() {
    static const std::vector<Table> all = makeTables();
    return all;
}

// The first match in list order, compared without regard to case.
const Table* findTable(const QString& name) {
    for (const Table& t : tables()) {
        if (name.compare(QLatin1String(t.name), Qt::CaseInsensitive) == 0) {
            return &t;
        }
    }
    return nullptr;
}

const Table& table(const QString& name) {
    if (const Table* t = findTable(name)) {
        return *t;
    }
    throw std::out_of_range("no table " + name.toStdString());
}

// The call also throws when the field exists but is not text. For example, ("file", "FileName")
// gives 30, while ("file", "FileDate") throws. An unknown table throws from table().
int textWidth(const QString& tableName, const QString& fieldName) {
    const Field* f = table(tableName).field(fieldName);
    if (!f || f->type != FieldType::Text) {
        throw std::out_of_range("no text field " + fieldName.toStdString());
    }
    return f->width;
}

// The names come in the order of tables() and keep their declared spelling.
QStringList tableNames() {
    QStringList names;
    for (const Table& t : tables()) {
        names << QString::fromLatin1(t.name);
    }
    return names;
}

// Dates and times are stored as TEXT, and money and booleans as INTEGER. The final return is
// reached only for a value outside the listed cases.
QString sqlType(FieldType type) {
    switch (type) {
    case F::Text:
    case F::Date:
    case F::Time:
        return QStringLiteral("TEXT");
    case F::Money:
    case F::Boolean:
    case F::Integer:
        return QStringLiteral("INTEGER");
    case F::Blob:
        return QStringLiteral("BLOB");
    }
    return QStringLiteral("TEXT");
}

// ("file", "UserIDIdx") gives "file_UserIDIdx". due, reoccur and file each declare an index named
// UserIDIdx, and this prefix keeps the three apart.
QString indexSqlName(const QString& tableName, const QString& indexName) {
    return tableName.toLower() + QLatin1Char('_') + indexName;
}

// Only the first field gets PRIMARY KEY NOT NULL; for register that field is RegisterID. Because
// of IF NOT EXISTS, a table that already exists is left as it is, and no missing columns are added
// to it.
QString createTableSql(const Table& t) {
    QStringList columns;
    for (std::size_t i = 0; i < t.fields.size(); ++i) {
        const Field& f = t.fields[i];
        QString column = db::quotedName(QString::fromLatin1(f.name)) + QLatin1Char(' ') + sqlType(f.type);
        if (i == 0) {
            column += QStringLiteral(" PRIMARY KEY NOT NULL");
        }
        columns << column;
    }
    return QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)")
        .arg(db::quotedName(QString::fromLatin1(t.name)), columns.join(QStringLiteral(", ")));
}

// file's UserIDIdx yields an index named file_UserIDIdx on file over UserID COLLATE NOCASE and
// FileName COLLATE NOCASE, with each name passed through db::quotedName. IF NOT EXISTS makes a
// second run a no-op.
QString createIndexSql(const Table& t, const Index& index) {
    QStringList columns;
    for (const QString& c : QString::fromLatin1(index.columns).split(QLatin1Char(';'))) {
        // Only built-in collations in the stored schema, so standard tools can check and read the file.
        columns << db::quotedName(c) +
                       (index.caseInsensitive ? QStringLiteral(" COLLATE NOCASE") : QString());
    }
    const QString tableName = QString::fromLatin1(t.name);
    return QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)")
        .arg(db::quotedName(indexSqlName(tableName, QString::fromLatin1(index.name))),
             db::quotedName(tableName), columns.join(QStringLiteral(", ")));
}

// The indexes are created after the table because they name its columns. The version is written
// last, once the table and its indexes exist.
void createTable(db::Database& db, const Table& t) {
    db.exec(createTableSql(t));
    for (const Index& index : t.indexes) {
        db.exec(createIndexSql(t, index));
    }
    db::writeUserVersion(db, QString::fromLatin1(t.name), t.version);
}

} // namespace tv::schema
