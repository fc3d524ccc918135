#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace tv::db {
class Database;
}

namespace tv::checks {

// `check` holds the user's templates; `checkupdate` the ones that come with the program, which are
// only read.
enum class TemplateTable { Check, Shipped };

struct TemplateRow {
    QString checkId;
    QString name;
    QByteArray stream; // the template stream; empty for a template never saved
};

// The template tables as lists of rows; every write is its own transaction.
class TemplateStore {
public:
    explicit TemplateStore(db::Database& db) : db_(db) {}

    // In name order, without regard to case.
    std::vector<TemplateRow> list(TemplateTable table) const;
    std::optional<TemplateRow> find(TemplateTable table, const QString& checkId) const;
    // The names alone, without reading the streams.
    QStringList names(TemplateTable table) const;
    // A new row of `check` with a new identifier, which it returns.
    QString add(const QString& name, const QByteArray& stream);
    void rename(const QString& checkId, const QString& name);
    void write(const QString& checkId, const QByteArray& stream);
    void remove(const QString& checkId);
    // Adds a shipped template under its name unless one of that name is there.
    void ship(const QString& name, const QByteArray& stream);
    // Gives the shipped template of that name this stream, when it holds another (a newer program's).
    void reship(const QString& name, const QByteArray& stream);

private:
    db::Database& db_;
};

} // namespace tv::checks
