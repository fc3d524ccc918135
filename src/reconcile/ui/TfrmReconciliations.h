#pragma once

#include <QDialog>
#include <QStringList>

class QPushButton;
class QTableWidget;

namespace tv {
class Prompter;
class SettingsStore;
} // namespace tv

namespace tv::db {
class Database;
}

namespace tv::reconcile::ui {

// "Reconciliations": the file's finished reconciliations, the last first, and Undo Last.
class TfrmReconciliations final : public QDialog {
    Q_OBJECT
public:
    TfrmReconciliations(db::Database& db, QString fileId, Prompter& prompter, SettingsStore& settings,
                        QWidget* parent = nullptr);

    QTableWidget* list() const { return list_; }
    QPushButton* undoButton() const { return undo_; }
    // The transactions that Undo Last uncleared.
    const QStringList& unclearedIds() const { return uncleared_; }
    void done(int result) override;

private:
    void fill();
    void undoLast();

    db::Database& db_;
    QString fileId_;
    Prompter& prompter_;
    SettingsStore& settings_;
    QTableWidget* list_ = nullptr;
    QPushButton* undo_ = nullptr;
    QStringList uncleared_;
};

} // namespace tv::reconcile::ui
