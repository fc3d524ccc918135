/*
 * Runs the program's start. When the database file is missing, it offers to build the data from
 * resources and then ends the program. Otherwise it opens the data folder, upgrades and cleans up
 * the tables, offers a repair for any tables or columns still lacking, logs a user in and makes
 * one of that user's files current, filling the Session as it goes. Dialogs go through LoadHooks
 * and messages through Prompter. Only a Loaded outcome means the session's user and file are both
 * set.
 */
#include "ledger/Startup.h"

#include "ledger/Clock.h"
#include "ledger/DataFiles.h"
#include "ledger/DataVersion.h"
#include "ledger/SchemaGaps.h"
#include "ledger/Upgrade.h"
#include "platform/db/Database.h"
#include "platform/prompt/Prompter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tv {

Loader::Loader(Folders folders, Prompter& prompter, LoadHooks& hooks, QString firstUserName)
    : folders_(std::move(folders)), prompter_(prompter), hooks_(hooks),
      firstUserName_(std::move(firstUserName)) {}

QString Loader::missingDataQuestion(const QString& dataFolder) {
    // Sentences translated apart: the line breaks and the spaces before them are no text to translate.
    const QString lineEnd = QStringLiteral(" \r\n");
    return QCoreApplication::translate("Loader", "Data files are missing in") + QStringLiteral("\r\n") +
           QDir::toNativeSeparators(dataFolder) + lineEnd +
           QCoreApplication::translate("Loader", "Choose Yes to create an empty database?") + lineEnd +
           QCoreApplication::translate("Loader", "Choose No to close the program");
}

QString untitledFileName() {
    return QCoreApplication::translate("Loader", "Untitled");
}

// Ends the program even when the data was made, telling the user to reopen; choosing No leaves the
// folder as it was.
LoadOutcome Loader::offerNewData() {
    if (prompter_.askYesNo(missingDataQuestion(folders_.data))) {
        const QString failure = CreateDataFilesFromResources(folders_.data, firstUserName_);
        if (failure.isEmpty()) {
            prompter_.information(QCoreApplication::translate("Loader", "Please reopen the program."));
        } else {
            prompter_.error(failure);
        }
    }
    return LoadOutcome::EndProgram;
}

LoadOutcome Loader::run(Session& session) {
    if (!QFileInfo::exists(databasePath(folders_.data))) {
        return offerNewData();
    }
    // Only a data version newer than the program is handled here; any other error from opening
    // escapes to the caller.
    try {
        session.db = openDataFolder(folders_.data);
    } catch (const NewerDataError& e) {
        prompter_.error(e.message());
        return LoadOutcome::EndProgram;
    }
    // The upgrades run before the gap check, so offerRepair only sees what they could not add.
    upgradeTables(*session.db);
    cleanUpTables(*session.db);
    if (!offerRepair(session)) {
        return LoadOutcome::EndProgram;
    }
    db::Database& db = *session.db;
    hooks_.dataOpened(db);
    auto user = logIn(db);
    if (!user) {
        return LoadOutcome::EndProgram;
    }
    session.user = *user;
    chooseFile(session);
    return LoadOutcome::Loaded;
}

bool Loader::offerRepair(Session& session) {
    const SchemaGaps gaps = findSchemaGaps(*session.db);
    if (gaps.empty()) {
        return true;
    }
    // The connection is closed first because repairData expects none open; a No or a failed repair
    // returns with session.db empty.
    session.db.reset();
    const QString question = gaps.describe() + QStringLiteral("\n\n") +
                             QCoreApplication::translate("Loader", "Repair the database now?");
    if (!prompter_.askYesNo(question) || !hooks_.repairData(folders_.data)) {
        return false;
    }
    session.db = openDataFolder(folders_.data);
    upgradeTables(*session.db);
    // After a repair the tables are upgraded again, and loading goes on only when no gap is left.
    return findSchemaGaps(*session.db).empty();
}

std::optional<UserRecord> Loader::logIn(db::Database& db) {
    const auto users = allUsers(db);
    // A sole user with no password is logged in without the login dialog.
    if (users.size() == 1 && users.front().password.isEmpty()) {
        return users.front();
    }
    const auto chosen = hooks_.login(db);
    if (!chosen) {
        return std::nullopt;
    }
    return userById(db, *chosen);
}

void Loader::chooseFile(Session& session) {
    db::Database& db = *session.db;
    const auto files = filesOfUser(db, session.user.userId);
    if (files.empty()) {
        createFirstFile(session);
        return;
    }
    auto remembered = fileById(db, session.user.fileId);
    // The file remembered for the user counts only if it still exists and belongs to that user;
    // otherwise the first of the user's files becomes current.
    session.file = remembered && remembered->userId == session.user.userId ? *remembered : files.front();
    hooks_.fileOpened(session.file);
    if (files.size() == 1) {
        return;
    }
    if (const auto picked = hooks_.chooseFile(db, session.user, session.file.fileId)) {
        // The picked ID is read back and checked against the user, so a cancel or an unknown ID
        // keeps the file already opened.
        if (auto file = fileById(db, *picked); file && file->userId == session.user.userId) {
            session.file = *file;
            hooks_.fileOpened(session.file);
        }
    }
}

void Loader::createFirstFile(Session& session) {
    FileRecord file{{}, session.user.userId, {}, appClock().today(), Money(), Money()};
    // A cancelled dialog discards whatever it changed and falls back to a fresh row named as
    // untitled.
    if (!hooks_.editNewFile(*session.db, file)) {
        file = FileRecord{{}, session.user.userId, untitledFileName(), appClock().today(), Money(), Money()};
    }
    // A typed name made only of spaces counts as no name.
    if (file.fileName.trimmed().isEmpty()) {
        file.fileName = untitledFileName();
    }
    insertFile(*session.db, file);
    session.file = file;
    hooks_.fileOpened(session.file);
}

} // namespace tv
