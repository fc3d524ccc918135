/*
 * Loads a file's checks, marks them printed, and builds the table that check templates print from.
 * A template's "Data" query keeps a fixed layout. Its first five lines are SELECT plus FROM
 * Register and the four lookup joins, followed by GROUP BY and ORDER BY. startingQuery writes that
 * layout, and insertRowFilter splices a WHERE on the chosen register ids in after the fifth line.
 * checkRows runs the filtered query as a UserQuery limited to templateTables, types each column by
 * the ledger field of its name, and appends the amount in words, the amount in currency and the
 * bank details of the checks' file. Template problems are thrown as translated TemplateError.
 */
#include "checks/CheckPrinting.h"

#include "accounts/BankDetails.h"
#include "checks/NumWords.h"
#include "ledger/Schema.h"
#include "ledger/SettingKeys.h"
#include "ledger/SettingsStore.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "platform/db/UserQuery.h"

#include <QCoreApplication>
#include <sqlite3.h>

namespace tv::checks {

namespace {

// How a column of a template's query is read: by the ledger field of its name, in any table.
schema::FieldType typeOfColumn(const QString& name) {
    // The first table in schema order holding a field of that name decides the type, so a name
    // shared by two tables takes the earlier one's type.
    for (const schema::Table& t : schema::tables()) {
        if (const schema::Field* f = t.field(name)) {
            return f->type;
        }
    }
    // Computed or aliased columns match no field and are read as text.
    return schema::FieldType::Text;
}

QVariant valueOf(const db::Statement& st, int i, schema::FieldType type) {
    switch (st.storage(i)) {
    case db::Statement::Storage::Null:
        return {};
    case db::Statement::Storage::Integer:
        // SQLite has no boolean storage, so integers become bools only where the field is Boolean;
        // any nonzero value reads as true.
        return type == schema::FieldType::Boolean ? QVariant(st.int64(i) != 0) : QVariant(st.int64(i));
    case db::Statement::Storage::Real:
        return st.real(i);
    case db::Statement::Storage::Blob:
        return st.blob(i);
    case db::Statement::Storage::Text:
        break;
    }
    // A date column stored as text becomes a QDate when it parses; otherwise the raw text is kept.
    if (type == schema::FieldType::Date) {
        if (const QDate d = st.date(i); d.isValid()) {
            return d;
        }
    }
    return st.text(i);
}

// The bank details of the checks' file (all printed checks are of one file), blank for none.
BankDetails bankDetailsOfChecks(db::Database& db, const QStringList& registerIds) {
    if (registerIds.isEmpty()) {
        return {};
    }
    // Only the first id's file is looked up, which relies on every printed check belonging to one
    // file.
    db::Statement st(db, QStringLiteral("SELECT FileID FROM register WHERE RegisterID = :id"));
    st.bind(":id", registerIds.front());
    return st.step() ? bankDetailsOf(db, st.text(0)) : BankDetails{};
}

std::vector<std::pair<QString, QString>> bankFields(const BankDetails& d) {
    // The order of these pairs fixes the order of the bank columns in checkRows, which walks this
    // list twice: once for the column names and once for each row's values.
    return {{kHolderName, d.holderName},          {kHolderAddress1, d.holderAddress1},
            {kHolderAddress2, d.holderAddress2},  {kBankName, d.bankName},
            {kRoutingNumber, d.routingNumber},    {kAccountNumber, d.accountNumber},
            {kRoutingFraction, d.routingFraction}};
}

TemplateError templateError(const char* text) {
    // The texts reach here through QT_TRANSLATE_NOOP, so they are extracted under this context and
    // translated only now.
    return TemplateError(QCoreApplication::translate("tv::checks::CheckPrinting", text));
}

} // namespace

std::vector<CheckListRow> loadCheckList(db::Database& db, const QString& fileId) {
    // Memo is joined without being read. The comma join with File drops registers whose file row
    // is missing, and GROUP BY keeps one row per register even if a join repeats it.
    db::Statement st(
        db,
        QStringLiteral("SELECT Register.RegisterID, Register.FileID, PayType.PayType, Register.TransDate, "
                       "Register.CheckNo, Payee.Payee, Register.Amount, Register.Print "
                       "FROM Register LEFT OUTER JOIN PayType ON (Register.PayTypeID = PayType.PayTypeID) "
                       "LEFT OUTER JOIN Payee ON (Payee.PayeeID = Register.PayeeID) "
                       "LEFT OUTER JOIN Memo ON (Memo.MemoID = Register.MemoID), File "
                       "WHERE Register.FileID = :FileID AND Register.FileID = File.FileID "
                       "AND PayType.PayType = :check AND Register.CheckNo IS NOT NULL "
                       "GROUP BY Register.RegisterID ORDER BY Register.CheckNo, Register.RegisterID"));
    st.bind(":FileID", fileId);
    st.bind(":check", QStringLiteral("Check"));
    std::vector<CheckListRow> rows;
    while (st.step()) {
        CheckListRow r;
        r.registerId = st.text(0);
        r.fileId = st.text(1);
        r.payType = st.text(2);
        r.transDate = st.date(3);
        r.checkNo = st.isNull(4) ? std::nullopt : std::optional(st.int64(4));
        r.payee = st.text(5);
        r.amount = Money::fromRaw(st.int64(6));
        // A NULL Print counts as not printed.
        r.printed = st.boolean(7).value_or(false);
        rows.push_back(std::move(r));
    }
    return rows;
}

void markPrinted(db::Database& db, const QStringList& registerIds, bool printed) {
    // All ids are updated in one transaction and committed together.
    db::Transaction transaction(db);
    db::Statement st(db, QStringLiteral("UPDATE Register SET Print = :print WHERE RegisterID = :id"));
    for (const QString& id : registerIds) {
        st.bind(":print", printed);
        st.bind(":id", id);
        st.run();
        // The reset lets the one prepared statement be bound again for the next id.
        st.reset();
    }
    transaction.commit();
}

const QStringList& templateTables() {
    // The tables a template's query may read, handed to every UserQuery built here.
    static const QStringList tables{QStringLiteral("due"),     QStringLiteral("file"),
                                    QStringLiteral("memo"),    QStringLiteral("payee"),
                                    QStringLiteral("paytype"), QStringLiteral("register"),
                                    QStringLiteral("reoccur")};
    return tables;
}

// Up to this many checks each has its own line, as the data contract shows them; more go IN groups of
// this size a line, since SQLite refuses a chain of a thousand ORs.
constexpr qsizetype kChecksOneByOne = 500;

FilteredQuery insertRowFilter(const QString& sql, const QStringList& registerIds) {
    QStringList lines = QString(sql).remove(u'\r').split(u'\n');
    FilteredQuery out;
    // For example, 3 ids give three "= :tvCheckN" lines, while 1200 ids give IN groups of 500, 500
    // and 200.
    const qsizetype perLine = registerIds.size() > kChecksOneByOne ? kChecksOneByOne : 1;
    for (qsizetype from = 0; from < registerIds.size(); from += perLine) {
        QStringList names;
        for (const QString& id : registerIds.mid(from, perLine)) {
            // Parameter numbers run on across groups, :tvCheck1 upward, matching the order of
            // out.values.
            const QByteArray name = ":tvCheck" + QByteArray::number(qsizetype(out.values.size()) + 1);
            out.values.emplace_back(name, id);
            names << QString::fromLatin1(name);
        }
        const QString test = perLine == 1 ? QStringLiteral("= ") + names.front()
                                          : QStringLiteral("IN (%1)").arg(names.join(u','));
        if (from == 0) {
            // The WHERE line opens two parentheses and closes one. The outer one stays open until
            // the ")" added below.
            lines.insert(std::min<qsizetype>(5, lines.size()),
                         QStringLiteral("WHERE ((Register.RegisterID ") + test + u')');
        } else {
            // Every later group goes right after the WHERE line, so the OR lines end up in reverse
            // order. This does not change which rows match.
            lines.insert(std::min<qsizetype>(6, lines.size()),
                         QStringLiteral("OR (Register.RegisterID ") + test + u')');
        }
    }
    // With no ids, no WHERE is added and the query reads every row.
    if (!registerIds.isEmpty()) {
        // The closing parenthesis goes before the last two lines, GROUP BY and ORDER BY.
        lines.insert(std::max<qsizetype>(0, lines.size() - 2), QStringLiteral(")"));
    }
    out.sql = lines.join(u'\n');
    return out;
}

int queryTimeLimit(const SettingsStore& settings) {
    const int seconds = settings.read(keys::checkQueryTimeLimit);
    // A stored limit below one second falls back to the key's default.
    return seconds >= 1 ? seconds : keys::checkQueryTimeLimit.def;
}

namespace {

// The tables the register names, as they join it; the first is joined on the FROM line.
struct Lookup {
    const char* table; // as the schema names it
    const char* shown; // as the query writes it
    const char* key;   // the register's column and the table's key
    const char* name;  // the column that names the entry
};
constexpr Lookup kLookups[] = {{"payee", "Payee", "PayeeID", "Payee"},
                               {"paytype", "PayType", "PayTypeID", "Paytype"},
                               {"memo", "Memo", "MemoID", "Memo"},
                               {"file", "File", "FileID", "FileName"}};

QString shownName(const QString& table) {
    for (const Lookup& l : kLookups) {
        if (table.compare(QLatin1String(l.table), Qt::CaseInsensitive) == 0) {
            return QLatin1String(l.shown);
        }
    }
    // Tables outside the lookups are written capitalised, e.g. "reoccur" becomes "Reoccur".
    return table.left(1).toUpper() + table.mid(1).toLower();
}

QString column(const QString& table, const QString& name) {
    const QByteArray utf8 = name.toUtf8();
    // sqlite3_keyword_check is nonzero for an SQL keyword. Such a column name is quoted so it can
    // stand in the select list.
    const bool keyword = sqlite3_keyword_check(utf8.constData(), int(utf8.size())) != 0;
    return table + u'.' + (keyword ? db::quotedName(name) : name);
}

// Adds the table's columns whose names the list does not hold yet.
void addColumns(QStringList& list, QStringList& names, const QString& table, const QStringList& columns) {
    for (const QString& c : columns) {
        // Names compare case-insensitively, and the first table to bring a name keeps it. For
        // example, Register.PayeeID hides payee's own PayeeID.
        if (!names.contains(c, Qt::CaseInsensitive)) {
            names << c;
            list << column(shownName(table), c);
        }
    }
}

QStringList columnsOf(const QString& table) {
    QStringList out;
    for (const schema::Field& f : schema::table(table).fields) {
        out << QLatin1String(f.name);
    }
    return out;
}

QString dataQuery(const QString& table) {
    // Only register and the four lookup tables can feed "Data", since the layout always reads
    // Register.
    const bool lookup = std::any_of(std::begin(kLookups), std::end(kLookups), [&](const Lookup& l) {
        return table.compare(QLatin1String(l.table), Qt::CaseInsensitive) == 0;
    });
    if (!lookup && table.compare(QLatin1String("register"), Qt::CaseInsensitive) != 0) {
        throw templateError(QT_TRANSLATE_NOOP("tv::checks::CheckPrinting",
                                              "Checks print from the register: the query of \"Data\" reads "
                                              "Register, with payee, paytype, memo and file joined to it."));
    }
    QStringList list, names;
    // The order sets which table owns a shared column name: every register column first, then each
    // lookup's naming column, then the rest of the chosen lookup table.
    addColumns(list, names, QStringLiteral("register"), columnsOf(QStringLiteral("register")));
    for (const Lookup& l : kLookups) {
        addColumns(list, names, QLatin1String(l.table), {QLatin1String(l.name)});
    }
    if (lookup) {
        addColumns(list, names, table, columnsOf(table));
    }
    QStringList lines{QStringLiteral("SELECT ") + list.join(QStringLiteral(", "))};
    for (const Lookup& l : kLookups) {
        const QString key = QLatin1String(l.key);
        lines
            << QStringLiteral("LEFT OUTER JOIN %1 ON (%1.%2 = Register.%2)").arg(QLatin1String(l.shown), key);
    }
    // Prefixing the first join yields exactly five lines before GROUP BY, the place where
    // insertRowFilter puts its WHERE.
    lines[1].prepend(QStringLiteral("FROM Register "));
    lines << QStringLiteral("GROUP BY Register.RegisterID") << QStringLiteral("ORDER BY Register.CheckNo");
    return lines.join(u'\n');
}

} // namespace

QString startingQuery(const QString& dataset, const QString& table) {
    // Any other dataset gets a plain SELECT of all the table's columns with no joins.
    if (dataset.compare(kDataDataset, Qt::CaseInsensitive) == 0) {
        return dataQuery(table);
    }
    QStringList list, names;
    addColumns(list, names, table, columnsOf(table));
    return QStringLiteral("SELECT ") + list.join(QStringLiteral(", ")) + QStringLiteral("\nFROM ") +
           shownName(table);
}

QString dataLayoutText() {
    return QCoreApplication::translate(
        "tv::checks::CheckPrinting",
        "Checks print from the query of \"Data\": its first five lines select from Register (joins "
        "allowed, no WHERE of its own), Print Checks puts its WHERE after them, and two lines follow "
        "(GROUP BY and ORDER BY). Start Query writes this layout.");
}

QStringList queryFields(db::Database& db, const QString& sql, db::QueryWatch& watch) {
    db::UserQuery query(db, sql, templateTables(), watch);
    QStringList fields;
    for (int i = 0; i < query.statement().columnCount(); ++i) {
        fields << query.statement().columnName(i);
    }
    return fields;
}

QLocale checkLocale(const QLocale& locale) {
    // The C locale has no language of its own for number words, so checks then use US English.
    return locale.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : locale;
}

QString wordsFill() {
    // 54 asterisks separated by spaces fill the rest of the words line.
    return QStringList(54, QStringLiteral("*")).join(u' ');
}

report::DataTable checkRows(db::Database& db, const CheckTemplate& tmpl, const QStringList& registerIds,
                            const WordsSettings& words, db::QueryWatch& watch) {
    const Dataset* data = tmpl.data();
    if (!data) {
        throw templateError(QT_TRANSLATE_NOOP("tv::checks::CheckPrinting",
                                              "The check template has no query named \"Data\"."));
    }
    // The selected checks are bound as parameters rather than pasted into the SQL.
    const FilteredQuery filtered = insertRowFilter(data->sql, registerIds);
    db::UserQuery query(db, filtered.sql, templateTables(), watch);
    db::Statement& st = query.statement();
    for (const auto& [name, id] : filtered.values) {
        st.bind(name.constData(), id);
    }
    report::DataTable table;
    std::vector<schema::FieldType> types;
    int amount = -1;
    for (int i = 0; i < st.columnCount(); ++i) {
        const QString name = st.columnName(i);
        types.push_back(typeOfColumn(name));
        // Money columns are given 4 as the column's second value; all others get 0.
        table.addColumn({name, types.back() == schema::FieldType::Money ? 4 : 0});
        // The first column named Amount in any case is the one turned into words and currency.
        if (amount < 0 && name.compare(QLatin1String("Amount"), Qt::CaseInsensitive) == 0) {
            amount = i;
        }
    }
    if (amount < 0) {
        throw templateError(QT_TRANSLATE_NOOP("tv::checks::CheckPrinting",
                                              "The check template's query yields no field \"Amount\"."));
    }
    QStringList calculated{kAmountInWords, kAmountInCurrency};
    // The bank details are looked up once for all rows, since the checks share a file.
    const auto bank = bankFields(bankDetailsOfChecks(db, registerIds));
    for (const auto& [name, value] : bank) {
        calculated << name;
    }
    for (const CalculatedField& f : data->calculated) {
        // The template's own calculated fields are added as columns after the built-in ones, each
        // name once.
        if (!calculated.contains(f.name, Qt::CaseInsensitive)) {
            calculated << f.name;
        }
    }
    for (const QString& name : calculated) {
        table.addColumn({name, 0});
    }
    const QLocale locale = checkLocale(words.locale);
    TNumWords numWords(locale);
    const bool euro = isEuroLocale(locale);
    while (query.step()) {
        std::vector<QVariant> row;
        for (int i = 0; i < st.columnCount(); ++i) {
            row.push_back(valueOf(st, i, types[std::size_t(i)]));
        }
        // Amount is read again as a raw integer, so Money keeps its stored units rather than the
        // QVariant built above.
        const Money value = Money::fromRaw(st.int64(amount));
        QString inWords = numWords.EMoney(value, euro);
        // A zero fill character means the words are padded with asterisks instead.
        if (words.wordAmountChar == 0) {
            inWords += wordsFill();
        }
        row.push_back(inWords);
        row.push_back(value.toCurrency(locale));
        // Row values follow the column order: query columns, then words, currency and the bank
        // fields in bankFields order.
        for (const auto& [name, text] : bank) {
            row.push_back(text);
        }
        table.addRow(std::move(row));
    }
    return table;
}

} // namespace tv::checks
