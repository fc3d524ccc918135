/*
 * Wraps one SQLite prepared statement. The constructor prepares the text and the destructor
 * finalizes it. Binding maps each value by parameter name to one of the engine's storage kinds,
 * and step hands engine errors to the owning Database's raise. The column accessors read the
 * current row. Dates and times are stored as fixed-width text ("yyyy-MM-dd", "HH:mm:ss"), written
 * by the free helpers and read back by one hand parser shared by the QString, string_view and
 * column paths. Calls follow the engine's order: bind, step until false, read columns only after
 * step returned true, and reset before reuse.
 */
#include "platform/db/Statement.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"

#include <sqlite3.h>

namespace tv::db {

// An invalid date gives an empty string, which bind stores as NULL.
QString dateToSql(const QDate& date) {
    return date.isValid() ? date.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

QString timeToSql(const QTime& time) {
    return time.isValid() ? time.toString(QStringLiteral("HH:mm:ss")) : QString();
}

namespace {

// Reads `count` digits at `pos`; -1 when any is not a digit. Parsing by hand keeps loading a large
// register free of the format parser's locale and time-zone work.
template <class Chars> int digits(const Chars& text, qsizetype pos, int count) {
    // Builds the number one digit at a time, so "12" gives 1*10+2 = 12. Bounds are not checked
    // here; callers test the size first. A -1 passed on to QDate or QTime makes the result
    // invalid.
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const auto c = text[pos + i];
        if (c < '0' || c > '9') {
            return -1;
        }
        value = value * 10 + int(c - '0');
    }
    return value;
}

template <class Chars> QDate parseDate(const Chars& t, qsizetype size) {
    // Needs at least ten characters with dashes at offsets 4 and 7. Characters after offset 9,
    // such as a trailing time, are ignored.
    if (size < 10 || t[4] != '-' || t[7] != '-') {
        return {};
    }
    return QDate(digits(t, 0, 4), digits(t, 5, 2), digits(t, 8, 2));
}

template <class Chars> QTime parseTime(const Chars& t, qsizetype size) {
    // Needs eight characters with colons at offsets 2 and 5. Anything after the seconds, such as
    // fractions, is ignored.
    if (size < 8 || t[2] != ':' || t[5] != ':') {
        return {};
    }
    return QTime(digits(t, 0, 2), digits(t, 3, 2), digits(t, 6, 2));
}

} // namespace

QDate dateFromSql(const QString& text) {
    // Converts to one byte per character so the shared parser can index bytes.
    const QByteArray latin = text.toLatin1();
    return parseDate(latin.constData(), latin.size());
}

QTime timeFromSql(const QString& text) {
    const QByteArray latin = text.toLatin1();
    return parseTime(latin.constData(), latin.size());
}

// Only the given size is used, so the view need not end in a null byte.
QDate dateFromSql(std::string_view text) {
    return parseDate(text.data(), qsizetype(text.size()));
}

QTime timeFromSql(std::string_view text) {
    return parseTime(text.data(), qsizetype(text.size()));
}

namespace {

// Only decides whether a failed prepare is reported as a read or a write. Leading blanks are
// trimmed, and six characters are enough to hold "SELECT" or "WITH".
bool readsOnly(const QString& sql) {
    const QString head = sql.trimmed().left(6);
    return head.startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive) ||
           head.startsWith(QLatin1String("WITH"), Qt::CaseInsensitive);
}

} // namespace

// Only the first statement of the text is prepared; the tail is not looked at.
Statement::Statement(Database& db, const QString& sql) : db_(&db) {
    const QByteArray utf8 = sql.toUtf8();
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v2(db.handle(), utf8.constData(), int(utf8.size()), &st_, &tail);
    if (rc != SQLITE_OK) {
        db.raise(rc, readsOnly(sql) ? DbOperation::Read : DbOperation::Write);
    }
    // Text that is blank or holds only comments prepares successfully with no statement. It is
    // reported as misuse here.
    if (st_ == nullptr) {
        throw DbError(QStringLiteral("Empty SQL statement"), SQLITE_MISUSE);
    }
}

// Nulls the source's pointer so its destructor finalizes nothing; sqlite3_finalize accepts a null
// pointer.
Statement::Statement(Statement&& other) noexcept : db_(other.db_), st_(other.st_) {
    other.st_ = nullptr;
}

Statement::~Statement() {
    sqlite3_finalize(st_);
}

// The name must include its prefix, as in ":table". An index of 0 means the statement has no
// parameter by that name.
int Statement::parameterIndex(const char* name) const {
    const int index = sqlite3_bind_parameter_index(st_, name);
    if (index == 0) {
        throw DbError(QStringLiteral("Parameter %1 not found").arg(QString::fromUtf8(name)), SQLITE_RANGE);
    }
    return index;
}

// The engine copies the value with its stored type, so an integer stays an integer. The source
// statement must be on a row.
void Statement::bindColumnOf(const char* name, const Statement& from, int column) {
    const int rc = sqlite3_bind_value(st_, parameterIndex(name), sqlite3_column_value(from.st_, column));
    if (rc != SQLITE_OK) {
        db_->raise(rc);
    }
}

// Chooses the engine call by the variant's alternative. std::monostate falls through to NULL.
void Statement::bind(const char* name, const SqlValue& value) {
    const int i = parameterIndex(name);
    int rc = SQLITE_OK;
    if (const auto* n = std::get_if<qint64>(&value)) {
        rc = sqlite3_bind_int64(st_, i, *n);
    } else if (const auto* d = std::get_if<double>(&value)) {
        rc = sqlite3_bind_double(st_, i, *d);
    } else if (const auto* s = std::get_if<QString>(&value)) {
        // Empty text is bound as NULL, so an empty QString and a null one are stored alike.
        if (s->isEmpty()) {
            rc = sqlite3_bind_null(st_, i);
        } else {
            const QByteArray utf8 = s->toUtf8();
            // SQLITE_TRANSIENT makes the engine copy the bytes. This is needed because utf8 is
            // destroyed when this block ends.
            rc = sqlite3_bind_text(st_, i, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        }
    } else if (const auto* b = std::get_if<QByteArray>(&value)) {
        rc = sqlite3_bind_blob(st_, i, b->constData(), int(b->size()), SQLITE_TRANSIENT);
    } else {
        rc = sqlite3_bind_null(st_, i);
    }
    if (rc != SQLITE_OK) {
        db_->raise(rc);
    }
}

void Statement::bind(const char* name, const QString& text) {
    bind(name, SqlValue{text});
}

// Goes through dateToSql, so an invalid date binds as NULL; the QTime overload below works the
// same way.
void Statement::bind(const char* name, const QDate& date) {
    bind(name, SqlValue{dateToSql(date)});
}

void Statement::bind(const char* name, const QTime& time) {
    bind(name, SqlValue{timeToSql(time)});
}

// SQLITE_ROW gives true and SQLITE_DONE gives false. Any other code is an error.
bool Statement::step() {
    const int rc = sqlite3_step(st_);
    if (rc == SQLITE_ROW) {
        return true;
    }
    if (rc == SQLITE_DONE) {
        return false;
    }
    // The read or write kind comes from the compiled statement rather than from its text. The
    // reset that follows lets the statement be stepped again.
    const DbOperation operation = sqlite3_stmt_readonly(st_) ? DbOperation::Read : DbOperation::Write;
    sqlite3_reset(st_);
    db_->raise(rc, operation);
}

// Steps until SQLITE_DONE, discarding any rows.
void Statement::run() {
    while (step()) {
    }
}

// Unlike the reset on step's error path, this also clears the bindings. Every parameter is NULL
// until it is bound again.
void Statement::reset() {
    sqlite3_reset(st_);
    sqlite3_clear_bindings(st_);
}

int Statement::columnCount() const {
    return sqlite3_column_count(st_);
}

// A linear, case-insensitive search where the first match wins among duplicate names. It throws
// with SQLITE_RANGE when no column matches.
int Statement::columnIndex(const QString& name) const {
    for (int i = 0; i < columnCount(); ++i) {
        if (name.compare(columnName(i), Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    throw DbError(QStringLiteral("Field '%1' not found").arg(name), SQLITE_RANGE);
}

QString Statement::columnName(int i) const {
    return QString::fromUtf8(sqlite3_column_name(st_, i));
}

bool Statement::isNull(int i) const {
    return sqlite3_column_type(st_, i) == SQLITE_NULL;
}

// Reports the type of the value in the current row, which can differ from row to row, not the
// column's declared type.
Statement::Storage Statement::storage(int i) const {
    switch (sqlite3_column_type(st_, i)) {
    case SQLITE_INTEGER:
        return Storage::Integer;
    case SQLITE_FLOAT:
        return Storage::Real;
    case SQLITE_TEXT:
        return Storage::Text;
    case SQLITE_BLOB:
        return Storage::Blob;
    default:
        return Storage::Null;
    }
}

QString Statement::text(int i) const {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st_, i));
    // column_text is called before column_bytes so that the byte count is that of the converted
    // text. NULL gives a null QString.
    return p ? QString::fromUtf8(p, sqlite3_column_bytes(st_, i)) : QString();
}

qint64 Statement::int64(int i) const {
    return sqlite3_column_int64(st_, i);
}

double Statement::real(int i) const {
    return sqlite3_column_double(st_, i);
}

QByteArray Statement::blob(int i) const {
    const void* p = sqlite3_column_blob(st_, i);
    return p ? QByteArray(static_cast<const char*>(p), sqlite3_column_bytes(st_, i)) : QByteArray();
}

// NULL gives nullopt. Otherwise any value whose integer conversion is nonzero counts as true.
std::optional<bool> Statement::boolean(int i) const {
    if (isNull(i)) {
        return std::nullopt;
    }
    return int64(i) != 0;
}

// Parses the engine's UTF-8 bytes directly, without building a QString first.
QDate Statement::date(int i) const {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st_, i));
    return p ? parseDate(p, sqlite3_column_bytes(st_, i)) : QDate();
}

QTime Statement::time(int i) const {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st_, i));
    return p ? parseTime(p, sqlite3_column_bytes(st_, i)) : QTime();
}

// The view points into the engine's buffer and is valid only until the next step or reset.
std::string_view Statement::rawText(int i) const {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st_, i));
    return p ? std::string_view(p, std::size_t(sqlite3_column_bytes(st_, i))) : std::string_view();
}

// Only integer and text values are filled in. For Real and Blob only the storage is set, and
// callers read those values through real() or blob().
Statement::Cell Statement::cell(int i) const {
    // The value is used at once on this connection's one thread, as the column accessors would.
    sqlite3_value* v = sqlite3_column_value(st_, i);
    Cell c;
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        c.storage = Storage::Integer;
        c.integer = sqlite3_value_int64(v);
        break;
    case SQLITE_TEXT: {
        const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
        c.storage = Storage::Text;
        // A text cell always gets a view with non-null data, even when the text is empty.
        c.text = p ? std::string_view(p, std::size_t(sqlite3_value_bytes(v))) : std::string_view("", 0);
        break;
    }
    case SQLITE_FLOAT:
        c.storage = Storage::Real;
        break;
    case SQLITE_BLOB:
        c.storage = Storage::Blob;
        break;
    default:
        break;
    }
    return c;
}

// Nonzero when the statement makes no direct change to the database file.
bool Statement::isReadOnly() const {
    return sqlite3_stmt_readonly(st_) != 0;
}

int Statement::parameterCount() const {
    return sqlite3_bind_parameter_count(st_);
}

} // namespace tv::db
