/*
 * Holds one connection to the data folder's database for the whole session. open connects only
 * when the database file exists, openOrCreate makes folder and file when missing, and
 * withConnectionClosed closes it around work that replaces the file.
 */
#include "tessafix/UtilitySession.h"

#include "ledger/DataFiles.h"
#include "ledger/Folders.h"
#include "ledger/RecordId.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"

#include <QDir>
#include <QFileInfo>
#include <sqlite3.h>

namespace tv::tessafix {

UtilitySession::UtilitySession(UtilityFolders folders, SettingsStore& ini, SettingsStore& mainSettings,
                               Prompter& prompter)
    : folders_(std::move(folders)), ini_(ini), mainSettings_(mainSettings), prompter_(prompter) {}

UtilitySession::~UtilitySession() = default;

void UtilitySession::open() {
    // The old connection goes first, so db_ stays null when the file is missing.
    db_.reset();
    if (QFileInfo::exists(databasePath(folders_.data))) {
        db_ = openDataFolder(folders_.data);
    }
}

db::Database& UtilitySession::openOrCreate() {
    if (!db_) {
        // A data folder that cannot be made is reported as a DbError with SQLITE_CANTOPEN.
        if (!makePrivateFolder(folders_.data)) {
            throw db::DbError(tr("The folder %1 cannot be made.").arg(dataFolderText()), SQLITE_CANTOPEN,
                              db::DbOperation::Open);
        }
        db_ = std::make_unique<db::Database>(databasePath(folders_.data), db::Database::Mode::Create);
        recordIds().resume(*db_);
    }
    return *db_;
}

void UtilitySession::close() {
    db_.reset();
}

QStringList UtilitySession::tables() {
    QStringList names;
    if (!db_) {
        return names;
    }
    db::Statement st(*db_, QStringLiteral("SELECT name FROM main.sqlite_master WHERE type = 'table' AND name "
                                          "NOT LIKE 'sqlite\\_%' ESCAPE '\\' AND name NOT LIKE 'tv\\_%' "
                                          "ESCAPE '\\' ORDER BY name COLLATE NOCASE"));
    while (st.step()) {
        names << st.text(0);
    }
    return names;
}

void UtilitySession::progress(int percent) {
    // Without a handler the call does nothing.
    if (progress_) {
        progress_(percent);
    }
}

QString UtilitySession::dataFolderText() const {
    return QDir::toNativeSeparators(folders_.data);
}

void UtilitySession::withConnectionClosed(const std::function<void()>& work) {
    close();
    try {
        work();
    } catch (...) {
        // A failure to reopen is swallowed here so the work's exception is the one rethrown. After
        // successful work, an open error propagates.
        try {
            open();
        } catch (const db::DbError&) {
            // The work's own error is the one to tell.
        }
        throw;
    }
    open();
}

} // namespace tv::tessafix
