#pragma once

#include <QString>
#include <QStringList>

namespace tv::db {
class Database;
}

namespace tv {

// What the database lacks of the tables and columns the program needs.
struct SchemaGaps {
    QStringList tables;  // table names
    QStringList columns; // "table.column", of tables that exist
    bool empty() const { return tables.isEmpty() && columns.isEmpty(); }
    // One sentence a line for the user: which table or column is missing.
    QString describe() const;
};

SchemaGaps findSchemaGaps(db::Database& db);

// Creates the missing tables (empty, with their indexes and versions), columns and indexes in one
// transaction. A new pay-type or category table gets its starting rows, and a new user table a user
// without password for each user the checkbook files name, so that the files can be opened again.
void fillSchemaGaps(db::Database& db, const QString& firstUserName);

} // namespace tv
