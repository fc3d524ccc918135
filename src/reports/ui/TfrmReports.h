#pragma once

#include "platform/report/Prepare.h"
#include "reports/BuildReport.h"
#include "reports/ReportCriteria.h"

#include <QDialog>
#include <functional>
#include <memory>

class QComboBox;
class QFormLayout;
class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;

namespace tv {
class Clock;
class Prompter;
class SettingsStore;
} // namespace tv
namespace tv::ui {
class DateBox;
}

namespace tv::reports::ui {

// "Report Wizard": the kind on the first page, its criteria on the second, then the preview.
class TfrmReports final : public QDialog {
    Q_OBJECT
public:
    // Shows a report whose first page is prepared; the preview window prepares the rest.
    using Preview = std::function<void(std::unique_ptr<report::Preparation> preparation, QWidget* parent)>;

    TfrmReports(db::Database& db, ReportSession session, Prompter& prompter, SettingsStore& settings,
                const Clock& clock, QWidget* parent = nullptr);

    void setPreview(Preview preview) { preview_ = std::move(preview); }
    QListWidget* kindList() const { return kinds_; }
    QComboBox* choiceBox(Criterion criterion) const;
    tv::ui::DateBox* beginBox() const { return begin_; }
    tv::ui::DateBox* endBox() const { return end_; }
    QPushButton* nextButton() const { return next_; }
    QPushButton* backButton() const { return back_; }
    bool onCriteriaPage() const;
    // Whether the criterion's row is shown on the second page.
    bool isShown(Criterion criterion) const;

    // The Next button: to the second page, or there the preview.
    void goNext();
    void goBack();
    // Builds, prepares and shows the report of the criteria chosen; false when nothing was shown.
    bool preview();

protected:
    void done(int result) override;

private:
    void buildKindPage();
    void buildCriteriaPage();
    void fill(QComboBox* box, const std::vector<Choice>& choices, const QString& value);
    ReportKind selectedKind() const;
    void readCriteria();
    // Nothing when the user cancelled.
    std::unique_ptr<report::Preparation> prepareFirstPage(ReportData& report);

    db::Database& db_;
    ReportSession session_;
    Prompter& prompter_;
    SettingsStore& settings_;
    ReportCriteria criteria_;
    ReportChoices choices_;
    Preview preview_;
    QStackedWidget* pages_;
    QListWidget* kinds_;
    QLabel* kindLabel_;
    QFormLayout* form_;
    tv::ui::DateBox* begin_;
    tv::ui::DateBox* end_;
    std::vector<std::pair<Criterion, QComboBox*>> boxes_;
    QPushButton* next_;
    QPushButton* back_;
    bool closed_ = false;
};

} // namespace tv::reports::ui
