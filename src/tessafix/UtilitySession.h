#pragma once

#include "tessafix/UtilityFolders.h"

#include <QCoreApplication>
#include <QStringList>
#include <functional>
#include <memory>

namespace tv {
class Prompter;
class SettingsStore;
namespace db {
class Database;
}
} // namespace tv

namespace tv::tessafix {

// What every command of the data utility works with: the folders, the two settings files, the
// questions to the user, the progress bar and the one connection to the data folder's database,
// kept from start to end as the main program keeps its own.
class UtilitySession {
    Q_DECLARE_TR_FUNCTIONS(UtilitySession)
public:
    UtilitySession(UtilityFolders folders, SettingsStore& ini, SettingsStore& mainSettings,
                   Prompter& prompter);
    ~UtilitySession();

    const UtilityFolders& folders() const { return folders_; }
    SettingsStore& ini() { return ini_; }
    SettingsStore& mainSettings() { return mainSettings_; }
    Prompter& prompter() { return prompter_; }

    // The open connection, or nothing when the data folder holds no database (or it would not open).
    db::Database* db() { return db_.get(); }
    // Opens the database when the data folder holds one. Throws db::DbError when it cannot.
    void open();
    // The connection, with the data folder (0700) and an empty database (0600) made when missing.
    db::Database& openOrCreate();
    void close();
    // The tables the database holds, in name order, without the engine layer's own.
    QStringList tables();

    // The bar from 0 to 100 (the window shows 100 as 0: the bar starts again after each command).
    void setProgressHandler(std::function<void(int)> handler) { progress_ = std::move(handler); }
    void progress(int percent);
    // The data folder as the user reads it.
    QString dataFolderText() const;
    // A command asked for the program to end (the data of Backup Data is missing).
    bool endRequested() const { return endRequested_; }
    void requestEnd() { endRequested_ = true; }

    // Runs work that replaces the database file: the connection is closed first and opened again
    // after, also when the work fails.
    void withConnectionClosed(const std::function<void()>& work);

private:
    UtilityFolders folders_;
    SettingsStore& ini_;
    SettingsStore& mainSettings_;
    Prompter& prompter_;
    std::unique_ptr<db::Database> db_;
    std::function<void(int)> progress_;
    bool endRequested_ = false;
};

} // namespace tv::tessafix
