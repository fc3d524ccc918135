#pragma once

#include "platform/db/DbError.h"

#include <QString>
#include <memory>

struct sqlite3;

namespace tv::db {

class Statement;

// The name of the case-insensitive, Unicode-aware collation registered on every connection.
inline constexpr const char* kNoCaseCollation = "UNOCASE";
// The collation that orders record identifiers by the moment they encode (see RecordIdOrder.h).
inline constexpr const char* kRecordIdCollation = "TVID";
// How long a statement waits for another connection to let go of the database.
inline constexpr int kBusyTimeoutMs = 5000;

// A table or column name as SQL text, quoted so that any name (one with a quote in it too) stays one name.
QString quotedName(const QString& name);

// One connection to a data folder's database, with the in-memory database "Memory" attached.
class Database {
public:
    // ReadOnly opens an existing file that nothing of this connection may change.
    enum class Mode { OpenExisting, Create, ReadOnly };

    Database(const QString& path, Mode mode);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    static std::unique_ptr<Database> openInMemory();

    void exec(const QString& sql);
    // Runs the statement and swallows any engine error: for upgrade and clean-up steps.
    bool tryExec(const QString& sql) noexcept;
    bool tableExists(const QString& table, const QString& schema = QStringLiteral("main"));
    bool columnExists(const QString& table, const QString& column);
    QString path() const { return path_; }
    sqlite3* handle() const { return db_; }

    [[noreturn]] void raise(int code, DbOperation operation = DbOperation::Write) const;

private:
    Database() = default;
    void configure();

    sqlite3* db_ = nullptr;
    QString path_;
};

} // namespace tv::db
