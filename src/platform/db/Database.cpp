#include "platform/db/Database.h"

#include "platform/db/DbError.h"
#include "platform/db/RecordIdOrder.h"
#include "platform/db/Statement.h"

#include <QFileInfo>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace tv::db {

namespace {

bool isAscii(const char* s, int n) {
    for (int i = 0; i < n; ++i) {
        if (static_cast<unsigned char>(s[i]) >= 0x80) {
            return false;
        }
    }
    return true;
}

int asciiNoCase(const char* a, int na, const char* b, int nb) {
    const int n = na < nb ? na : nb;
    for (int i = 0; i < n; ++i) {
        const int ca = (a[i] >= 'A' && a[i] <= 'Z') ? a[i] + 32 : a[i];
        const int cb = (b[i] >= 'A' && b[i] <= 'Z') ? b[i] + 32 : b[i];
        if (ca != cb) {
            return ca < cb ? -1 : 1;
        }
    }
    return na == nb ? 0 : (na < nb ? -1 : 1);
}

int noCaseCompare(void*, int na, const void* pa, int nb, const void* pb) {
    const auto* a = static_cast<const char*>(pa);
    const auto* b = static_cast<const char*>(pb);
    if (isAscii(a, na) && isAscii(b, nb)) {
        return asciiNoCase(a, na, b, nb);
    }
    const int r = QString::fromUtf8(a, na).compare(QString::fromUtf8(b, nb), Qt::CaseInsensitive);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int recordIdCompare(void*, int na, const void* pa, int nb, const void* pb) {
    return compareRecordIds(std::string_view(static_cast<const char*>(pa), std::size_t(na)),
                            std::string_view(static_cast<const char*>(pb), std::size_t(nb)));
}

// A user's register is private: a new database file is made readable by its owner only. SQLite
// gives its journal the same permissions.
void createOwnerOnly(const QString& path) {
    if (path.startsWith(QLatin1Char(':')) || QFileInfo::exists(path)) {
        return;
    }
    const int fd = ::open(QFile::encodeName(path).constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
    }
}

} // namespace

Database::Database(const QString& path, Mode mode) : path_(path) {
    // Each connection is used by one thread only, so the engine needs no lock per call.
    int flags = (mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX;
    if (mode == Mode::Create) {
        flags |= SQLITE_OPEN_CREATE;
        createOwnerOnly(path);
    }
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        const QString message =
            db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QStringLiteral("out of memory");
        sqlite3_close_v2(db_);
        db_ = nullptr;
        throw DbError(message + QStringLiteral(": ") + path, rc, DbOperation::Open);
    }
    try {
        configure();
    } catch (const DbError& e) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
        // Opening changes nothing: a failure here is the file that cannot be read, not a change lost.
        throw DbError(e.message(), e.code(), DbOperation::Read);
    } catch (...) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
        throw;
    }
}

std::unique_ptr<Database> Database::openInMemory() {
    return std::make_unique<Database>(QStringLiteral(":memory:"), Mode::Create);
}

Database::~Database() {
    if (db_) {
        sqlite3_close_v2(db_);
    }
}

void Database::configure() {
    sqlite3_extended_result_codes(db_, 1);
    // A busy database is retried for a while before the user hears of it.
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    sqlite3_create_collation(db_, kNoCaseCollation, SQLITE_UTF8, nullptr, &noCaseCompare);
    sqlite3_create_collation(db_, kRecordIdCollation, SQLITE_UTF8, nullptr, &recordIdCompare);
    // A damaged or foreign file is reported here, at open, not at the first command.
    exec(QStringLiteral("PRAGMA synchronous=FULL"));
    exec(QStringLiteral("PRAGMA foreign_keys=OFF"));
    Statement probe(*this, QStringLiteral("SELECT count(*) FROM sqlite_master"));
    probe.step();
    exec(QStringLiteral("ATTACH DATABASE ':memory:' AS Memory"));
}

void Database::exec(const QString& sql) {
    char* err = nullptr;
    const int rc = sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        const QString message = err ? QString::fromUtf8(err) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_free(err);
        throw DbError(message, rc);
    }
}

bool Database::tryExec(const QString& sql) noexcept {
    try {
        exec(sql);
        return true;
    } catch (const DbError&) {
        return false;
    }
}

bool Database::tableExists(const QString& table, const QString& schema) {
    // Only the two databases of a connection can be asked about; the name never comes from outside.
    const bool memory = schema.compare(QLatin1String("Memory"), Qt::CaseInsensitive) == 0;
    Statement st(*this, memory ? QStringLiteral("SELECT 1 FROM Memory.sqlite_master WHERE type='table' AND "
                                                "name=:name COLLATE NOCASE")
                               : QStringLiteral("SELECT 1 FROM main.sqlite_master WHERE type='table' AND "
                                                "name=:name COLLATE NOCASE"));
    st.bind(":name", table);
    return st.step();
}

bool Database::columnExists(const QString& table, const QString& column) {
    Statement st(*this,
                 QStringLiteral("SELECT 1 FROM pragma_table_info(:table) WHERE name=:column COLLATE NOCASE"));
    st.bind(":table", table);
    st.bind(":column", column);
    return st.step();
}

QString quotedName(const QString& name) {
    QString doubled = name;
    doubled.replace(u'"', QStringLiteral("\"\""));
    return u'"' + doubled + u'"';
}

void Database::raise(int code, DbOperation operation) const {
    throw DbError(QString::fromUtf8(sqlite3_errmsg(db_)), code, operation);
}

} // namespace tv::db
