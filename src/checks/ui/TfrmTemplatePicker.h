#pragma once

#include "checks/ui/TemplateCommands.h"

#include <QDialog>

class QTabWidget;
class QTableView;

namespace tv {
class SettingsStore;
}

namespace tv::checks::ui {

// "Open Check Template": the user's templates ("Existing") and those that come with the program
// ("Updated"), each by name; Ok or a double click chooses the row.
class TfrmTemplatePicker final : public QDialog {
    Q_OBJECT
public:
    TfrmTemplatePicker(const TemplateStore& store, SettingsStore& settings, const QString& caption,
                       QWidget* parent = nullptr);
    ~TfrmTemplatePicker() override;

    // The page and row current when Ok closed the window.
    std::optional<PickedTemplate> picked() const;
    QTabWidget* pages() const { return pages_; }
    QTableView* grid(TemplateTable table) const;
    void done(int result) override;

private:
    QTableView* addPage(const TemplateStore& store, TemplateTable table, const QString& title);

    SettingsStore& settings_;
    QTabWidget* pages_;
    QTableView* grids_[2] = {};
    std::vector<QString> ids_[2];
};

// Asks through the picker window.
PickTemplate pickWithWindow(const TemplateStore& store, SettingsStore& settings, QWidget* parent);

} // namespace tv::checks::ui
