#pragma once

#include "ledger/Records.h"

#include <QDialog>
#include <optional>

class QLabel;
class QStandardItemModel;
class QTableView;

namespace tv {
class Clock;
class Prompter;
class SettingsStore;
} // namespace tv

namespace tv::db {
class Database;
}

namespace tv::ui {

// "Files for <user>": the user's checkbook files with their balances; edit, delete and choose.
class TfrmFiles final : public QDialog {
    Q_OBJECT
public:
    TfrmFiles(db::Database& db, UserRecord user, QString openFileId, Prompter& prompter,
              SettingsStore& settings, const Clock& clock, QWidget* parent = nullptr);

    // The file to make current when the window has closed; nothing when the current file stays.
    std::optional<QString> outcome() const { return outcome_; }
    void select(const QString& fileId);
    QString selectedFileId() const;
    int rowCount() const;
    QString footerText() const;
    void editFile();
    void deleteFile();
    void bankDetails();
    void accept() override;
    void reject() override;
    void done(int result) override;

private:
    void reload(const QString& keep);
    FileRecord untitledFile() const;

    db::Database& db_;
    UserRecord user_;
    QString openFileId_;
    Prompter& prompter_;
    SettingsStore& settings_;
    const Clock& clock_;
    QTableView* grid_;
    QStandardItemModel* model_;
    QLabel* footer_;
    std::vector<FileRecord> files_;
    bool openFileDeleted_ = false;
    std::optional<QString> outcome_;
};

} // namespace tv::ui
