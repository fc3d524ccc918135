#pragma once

#include "checks/CheckPrinting.h"
#include "checks/CheckSheet.h"
#include "checks/TemplateStore.h"
#include "checks/ui/CheckListModel.h"
#include "checks/ui/TemplateCommands.h"
#include "platform/report/ui/TfrmPreview.h"

#include <QDialog>
#include <array>
#include <functional>
#include <memory>

class QComboBox;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableView;

namespace tv {
class SettingsStore;
}

namespace tv::checks::ui {

// "Print Checks": the open file's checks, ticked by the user and printed through a check template in
// the preview; printing from the preview marks them printed. Also the home of the template commands.
class TfrmPrintChecks final : public QDialog {
    Q_OBJECT
public:
    struct Context {
        QString fileId;
        QString backupFolder;
        OpenDesigner designer;
        // Opens the open file's Bank Details window; no button without it.
        std::function<void(QWidget* parent)> bankDetails;
    };
    TfrmPrintChecks(db::Database& db, Context context, Prompter& prompter, SettingsStore& settings,
                    report::ui::PreviewPlace preview, QWidget* parent = nullptr);
    ~TfrmPrintChecks() override;

    CheckListModel& model() const { return *model_; }
    QTableView* grid() const { return grid_; }
    QComboBox* templates() const { return cboTemplate_; }
    QSpinBox* startPosition() const { return spnStart_; }
    QSpinBox* alignmentBox(bool across) const { return across ? spnAcross_ : spnDown_; }
    QString currentTemplateId() const;
    void setFilter(ListFilter filter);

    void preview();
    void printAlignmentPage();
    void markSelected(bool printed);
    void selectAll(bool on);
    void newTemplate();
    void editTemplate();
    void deleteTemplate();
    void renameTemplate();
    void importTemplate();
    void exportTemplate();
    void bankDetails();
    // The printer whose alignment the checks take.
    QString checkPrinter() const;
    Alignment alignment() const;

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildButtons();
    QWidget* buildOptions();
    QWidget* buildAlignment();
    void buildPopup();
    QPushButton* button(const QString& text, const QString& hint, void (TfrmPrintChecks::*slot)());
    void reloadList(const QString& keepId);
    void reloadTemplates(const QString& selectId);
    void selectTemplateNamed(const QString& name);
    void showAlignment();
    void storeAlignment();
    void fitColumns();
    void measureColumns();
    QString currentRegisterId() const;
    CheckTemplate currentTemplate() const;
    // Runs work that runs the template's query under a progress window; false when it failed (and
    // said so) or the user cancelled the query.
    bool withQuery(const std::function<void(db::QueryWatch&)>& work);
    // True when the user printed from it.
    bool showPreview(std::shared_ptr<const report::Document> doc);
    TemplateCommands commands();

    db::Database& db_;
    Context context_;
    Prompter& prompter_;
    SettingsStore& settings_;
    report::ui::PreviewPlace place_;
    TemplateStore store_;
    WordsSettings words_;
    CheckListModel* model_;
    QTableView* grid_;
    QComboBox* cboTemplate_ = nullptr;
    QComboBox* cboPrinter_ = nullptr;
    QSpinBox* spnStart_ = nullptr;
    QSpinBox* spnAcross_ = nullptr;
    QSpinBox* spnDown_ = nullptr;
    QRadioButton* filters_[3] = {};
    // The widest value of each column the list shows, in pixels, header included.
    std::array<int, CheckListModel::ColumnCount> contentWidths_{};
};

} // namespace tv::checks::ui
