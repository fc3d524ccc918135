#pragma once

#include "platform/db/UserVersion.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace tv::db {
class Database;
}

namespace tv::schema {

enum class FieldType { Text, Money, Date, Time, Boolean, Integer, Blob };

struct Field {
    const char* name;
    FieldType type;
    int width = 0; // characters, for text
};

struct Index {
    const char* name;
    const char* columns; // ";"-separated, as the table layout names them
    bool caseInsensitive = false;
};

struct Table {
    const char* name;
    std::vector<Field> fields;
    std::vector<Index> indexes;
    db::UserVersion version;

    const Field* field(const QString& fieldName) const;
};

// The fourteen tables in the order the program always lists them.
const std::vector<Table>& tables();
const Table& table(const QString& name);
// The table of that name, or nullptr.
const Table* findTable(const QString& name);
// The width of a text field: what a box for it may hold.
int textWidth(const QString& table, const QString& field);
QStringList tableNames();

QString sqlType(FieldType type);
// Index names are per database in SQLite, so each is qualified by its table.
QString indexSqlName(const QString& tableName, const QString& indexName);
QString createTableSql(const Table& t);
QString createIndexSql(const Table& t, const Index& index);

// Creates one table with its indexes and current version. The caller holds the transaction.
void createTable(db::Database& db, const Table& t);

} // namespace tv::schema
