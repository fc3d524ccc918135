#pragma once

#include "ledger/Folders.h"
#include "ledger/Records.h"

#include <memory>
#include <optional>

namespace tv::db {
class Database;
}

namespace tv {

class Prompter;

// What loading asks of the windows: login, the files list, the new-file dialog, and showing a file.
class LoadHooks {
public:
    virtual ~LoadHooks() = default;
    // The login dialog: the chosen UserID, or nothing when cancelled.
    virtual std::optional<QString> login(db::Database& db) = 0;
    // The files list over the user's files with `currentFileId` selected: the chosen FileID, or nothing.
    virtual std::optional<QString> chooseFile(db::Database& db, const UserRecord& user,
                                              const QString& currentFileId) = 0;
    // The file dialog on a new row; false when cancelled.
    virtual bool editNewFile(db::Database& db, FileRecord& file) = 0;
    // A file became current: set the caption, recalculate, show the window.
    virtual void fileOpened(const FileRecord& file) = 0;
    // The data folder is open and its tables are current: what other parts keep in it may be added.
    virtual void dataOpened(db::Database&) {}
    // Repairs the data folder, whose database lacks tables or columns, with no connection open;
    // false when it could not.
    virtual bool repairData(const QString& /*dataFolder*/) { return false; }
};

// What a successful load leaves: the open database, the user logged in and the current file.
struct Session {
    std::unique_ptr<db::Database> db;
    UserRecord user;
    FileRecord file;
};

enum class LoadOutcome { Loaded, EndProgram };

// The name a new file gets when none is typed; it is stored, so it is the user's language at the time.
QString untitledFileName();

// Load: find or offer to create the data, upgrade, clean up, log in, choose or create the file.
// Engine errors escape to the caller, which shows their text.
class Loader {
public:
    Loader(Folders folders, Prompter& prompter, LoadHooks& hooks, QString firstUserName);
    LoadOutcome run(Session& session);

    // The question asked when the data folder holds no register.
    static QString missingDataQuestion(const QString& dataFolder);

private:
    LoadOutcome offerNewData();
    // The database lacks tables or columns: say which and offer the repair. False ends the program.
    bool offerRepair(Session& session);
    std::optional<UserRecord> logIn(db::Database& db);
    void chooseFile(Session& session);
    void createFirstFile(Session& session);

    Folders folders_;
    Prompter& prompter_;
    LoadHooks& hooks_;
    QString firstUserName_;
};

} // namespace tv
