#pragma once

#include "interchange/StagingTable.h"

#include <QLocale>
#include <QString>
#include <functional>
#include <optional>

namespace tv {

class Prompter;
class Progress;
class SettingsStore;

// What the import wizard works on, handed over by the main window.
struct ImportPlace {
    db::Database& db;
    QString fileId;
    Prompter& prompter;
    SettingsStore& settings;
    QString backupFolder; // where Browse starts the first time
    QDate today;
    QLocale locale = QLocale();
    // The order of day, month and year the user gave for the file; else the file decides it.
    std::optional<DateOrder> dateOrder = std::nullopt;
};

// Every rule of the import wizard: choosing the file, reading it into the staging table (with the
// rows that repeat the register marked), and adding the ticked rows.
class ImportSession {
public:
    explicit ImportSession(ImportPlace place) : place_(std::move(place)), staging_(place_.db) {}

    // The open dialog's filters, in the order of the remembered filter index.
    static QString filterList();
    // The open dialog from the remembered folder and filter; a chosen file that exists is returned
    // and its folder and filter remembered.
    std::optional<QString> browse();
    // Reads the file into the staging table. False, with nothing staged, when the file does not exist,
    // the reader refused it (its message shown) or the user stopped it.
    // `beforeMessage` runs before a refusal is shown, so the progress window can close first.
    bool read(const QString& path, Progress& progress, const std::function<void()>& beforeMessage = {});
    // Adds the ticked rows; returns the new transactions.
    QStringList finish(Progress& progress);

    StagingTable& staging() { return staging_; }
    // The closing balance of the statement read, when it had one; Finish keeps it for reconciling.
    const std::optional<StatementBalance>& statement() const { return statement_; }
    // The order the file's dates were read in when the file left it open.
    std::optional<DateOrder> assumedDateOrder() const { return assumedDateOrder_; }
    const DroppedLines& dropped() const { return dropped_; }
    // What the reading says beside its rows: the order its dates were taken in when the file left it
    // open, and the lines left out.
    QStringList readingNotes() const;

private:
    ImportPlace place_;
    StagingTable staging_;
    std::optional<StatementBalance> statement_;
    std::optional<DateOrder> assumedDateOrder_;
    DroppedLines dropped_;
};

} // namespace tv
