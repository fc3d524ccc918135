#pragma once

#include "cli/Options.h"
#include "ledger/Environment.h"
#include "ledger/Folders.h"
#include "ledger/InstanceLock.h"
#include "ledger/Records.h"
#include "ledger/SettingsStore.h"
#include "platform/prompt/Prompter.h"

#include <memory>

namespace tv::db {
class Database;
}

namespace tv::cli {

// Questions a reader asks are answered as a script would want them: "no" (all of a QIF file's
// accounts, amounts with a decimal point); messages go to the standard error.
class CliPrompter final : public Prompter {
public:
    // Kept for the command's one message instead of printed, as a reason to put inside a sentence.
    void error(const QString& text) override;
    void information(const QString& text) override;
    bool askYesNo(const QString&) override { return false; }
    bool confirm(const QString&) override { return false; }
    bool okCancel(const QString&) override { return false; }
    std::optional<QString> textInput(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QString> openFile(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QString> saveFile(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QString> chooseFolder(const QString&, const QString&) override { return {}; }

    QString lastError;
};

// The data folder, its database, the user logged in and the lock of a command that writes.
class CliSession {
public:
    explicit CliSession(const Options& options);
    ~CliSession();

    const QString& dataFolder() const { return folders_.data; }
    const Folders& folders() const { return folders_; }
    SettingsStore& settings() { return settings_; }
    CliPrompter& prompter() { return prompter_; }
    // The database, opened at the first call (made first with --create); the user logged in.
    db::Database& db();
    const UserRecord& user();
    // Closes the database (a restore replaces it); the next db() opens it again and logs in anew.
    void closeDatabase();
    // The user's checkbook file of that name, letter case ignored.
    FileRecord file(const QString& name);
    // Waits for the data folder's lock (--wait), refuses (kLocked) when a running tessavorn or another
    // command still holds it; holds it until the end.
    void lockForWriting();
    // The data folder's lock file.
    QString lockPath() const;

private:
    void open();
    void logIn();
    // Read once: a descriptor gives its line only once.
    QString password() const;
    QString readPassword() const;

    Options options_;
    AppEnvironment env_;
    SettingsStore settings_;
    Folders folders_;
    CliPrompter prompter_;
    std::unique_ptr<db::Database> db_;
    std::optional<UserRecord> user_;
    std::unique_ptr<InstanceLock> lock_;
    mutable std::optional<QString> typedPassword_;
};

} // namespace tv::cli
