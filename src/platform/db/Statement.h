#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QTime>
#include <concepts>
#include <optional>
#include <string_view>
#include <variant>

struct sqlite3_stmt;

namespace tv::db {

class Database;

using SqlValue = std::variant<std::monostate, qint64, double, QString, QByteArray>;

// Types outside this layer (money, say) take part in binding by a free toSqlValue() found by ADL.
template <class T>
concept SqlConvertible = requires(const T& v) {
    { toSqlValue(v) } -> std::convertible_to<SqlValue>;
};

// A prepared statement: prepared when built, finalized when destroyed. Values are always bound,
// never spliced into the text. An empty text binds as NULL, as every table stores it.
class Statement {
public:
    Statement(Database& db, const QString& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&&) = delete;

    void bind(const char* name, const SqlValue& value);
    void bind(const char* name, std::nullptr_t) { bind(name, SqlValue{}); }
    void bind(const char* name, const QString& text);
    void bind(const char* name, const char* text) { bind(name, QString::fromUtf8(text)); }
    void bind(const char* name, qint64 value) { bind(name, SqlValue{value}); }
    void bind(const char* name, int value) { bind(name, SqlValue{qint64{value}}); }
    void bind(const char* name, bool value) { bind(name, SqlValue{qint64{value ? 1 : 0}}); }
    void bind(const char* name, double value) { bind(name, SqlValue{value}); }
    void bind(const char* name, const QByteArray& blob) { bind(name, SqlValue{blob}); }
    void bind(const char* name, const QDate& date);
    void bind(const char* name, const QTime& time);
    // The value of another statement's column in its current row, as that database holds it.
    void bindColumnOf(const char* name, const Statement& from, int column);
    template <class T> void bind(const char* name, const std::optional<T>& value) {
        if (value) {
            bind(name, *value);
        } else {
            bind(name, SqlValue{});
        }
    }
    template <SqlConvertible T> void bind(const char* name, const T& value) {
        bind(name, SqlValue{toSqlValue(value)});
    }

    // Steps once; true while a row is there.
    bool step();
    // Runs a statement that returns no rows (or ignores them).
    void run();
    void reset();

    // How SQLite holds a column's value in the current row.
    enum class Storage { Null, Integer, Real, Text, Blob };
    Storage storage(int i) const;

    int columnCount() const;
    int columnIndex(const QString& name) const;
    QString columnName(int i) const;
    bool isNull(int i) const;
    QString text(int i) const;
    qint64 int64(int i) const;
    double real(int i) const;
    QByteArray blob(int i) const;
    std::optional<bool> boolean(int i) const;
    // The column's UTF-8 bytes, valid until the next step; empty for NULL.
    std::string_view rawText(int i) const;
    QDate date(int i) const;
    QTime time(int i) const;

    // A column's value as stored, fetched with one call into the engine where the accessors above
    // make two or three: for reading many columns of many rows. Text is valid until the next step.
    struct Cell {
        Storage storage = Storage::Null;
        qint64 integer = 0;    // Integer only
        std::string_view text; // Text only
    };
    Cell cell(int i) const;

    bool isReadOnly() const;
    int parameterCount() const;

private:
    int parameterIndex(const char* name) const;

    Database* db_;
    sqlite3_stmt* st_ = nullptr;
};

QString dateToSql(const QDate& date);
QString timeToSql(const QTime& time);
QDate dateFromSql(const QString& text);
QTime timeFromSql(const QString& text);
QDate dateFromSql(std::string_view text);
QTime timeFromSql(std::string_view text);

} // namespace tv::db
