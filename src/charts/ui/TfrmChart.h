#pragma once

#include "charts/Charts.h"

#include <QDialog>
#include <QImage>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QPushButton;
class QSpinBox;
class QChart;
class QIODevice;
class QChartView;

namespace tv {
class Prompter;
class SettingsStore;
} // namespace tv
namespace tv::report {
struct Document;
}
namespace tv::ui {
class DateBox;
}

namespace tv::charts::ui {

// Shows a prepared page in the print preview.
using ChartPreview = std::function<void(std::shared_ptr<const report::Document> doc, QWidget* parent)>;

// One chart of the register: its kind, the dates it covers, and Copy, Save and Print of what it draws.
class TfrmChart final : public QDialog {
    Q_OBJECT
public:
    enum class Button { Back, Copy, Save, Print, Close };
    // The save dialog's filters, in their order.
    enum class Format { Png = 1, Svg, Pdf };

    TfrmChart(ChartSource& source, ChartKind kind, ChartColors colors, Prompter& prompter,
              SettingsStore& store, const QDate& today, QWidget* parent = nullptr);
    ~TfrmChart() override;

    void setPreview(ChartPreview preview) { preview_ = std::move(preview); }

    ChartKind kind() const { return kind_; }
    void setKind(ChartKind kind);
    // The dates of every chart but the balance's when it covers all dates.
    void setRange(const QDate& begin, const QDate& end);
    DateRange range() const;
    void setAllDates(bool all);
    void setPie(bool pie);
    void setIncomePayees(bool income);
    void setTopPayees(int top);

    QChartView* view() const { return view_; }
    QChart* chart() const;
    QPushButton* button(Button b) const;
    // The category whose subcategories show; none at the top.
    const std::optional<QString>& withinCategory() const { return within_; }
    // The category or subcategory of each bar or slice of the spending chart, largest first,
    // without "Other".
    const std::vector<QString>& spendingIds() const { return spendingIds_; }

    // The chart drawn at `pixels`, on white.
    QImage image(const QSize& pixels) const;
    void copy();
    void save();
    void print();
    void back();
    void done(int result) override;

private:
    void buildControls();
    void buildRangeControls(QHBoxLayout* top);
    void buildChoiceControls(QHBoxLayout* top);
    QHBoxLayout* buildButtons();
    void redraw();
    void draw();
    void showControls();
    void rangeEdited();
    void drillInto(int index);
    QChart* balanceChart();
    QChart* spendingChart();
    QChart* monthChart();
    QChart* payeeChart();
    QString rangeText() const;
    bool write(Format format, QIODevice& file) const;

    ChartSource& source_;
    ChartKind kind_;
    ChartColors colors_;
    Prompter& prompter_;
    SettingsStore& store_;
    ChartPreview preview_;
    DateRange range_;
    bool allDates_ = true;
    bool pie_ = false;
    bool incomePayees_ = false;
    int top_ = 10;
    std::optional<QString> within_;
    QString withinName_;
    std::vector<QString> spendingIds_, spendingNames_;
    bool updating_ = false;

    QComboBox* kindBox_ = nullptr;
    QCheckBox* allBox_ = nullptr;
    tv::ui::DateBox* fromBox_ = nullptr;
    tv::ui::DateBox* toBox_ = nullptr;
    QComboBox* shapeBox_ = nullptr;
    QComboBox* directionBox_ = nullptr;
    QSpinBox* topBox_ = nullptr;
    QWidget* spendingControls_ = nullptr;
    QWidget* payeeControls_ = nullptr;
    QChartView* view_ = nullptr;
    std::vector<QPushButton*> buttons_;
};

} // namespace tv::charts::ui
