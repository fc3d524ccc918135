/*
 * Runs the chart window: a dialog that asks its ChartSource for one of four charts over a range
 * and shows the result in a chart view, with copy, save and print. Each control calls a setter
 * that stores the new state and calls redraw. redraw shows the controls that suit the kind and
 * then builds a fresh chart through guarded. When code calls a setter, it updates its control and
 * returns; the control's signal calls the setter again, and that second call redraws. The spending
 * chart can drill into one category, which within_ holds until Back or a new kind clears it. The
 * window size and the pie choice are read from the settings store at construction and written back
 * in done.
 */
#include "charts/ui/TfrmChart.h"

#include "charts/ui/ChartDrawing.h"

#include "ledger/DateText.h"
#include "ledger/Folders.h"
#include "ledger/SettingsStore.h"
#include "ledger/ui/DateBox.h"
#include "platform/prompt/Guard.h"
#include "platform/prompt/Prompter.h"
#include "platform/report/Document.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeAxis>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPieSeries>
#include <QPieSlice>
#include <QPushButton>
#include <QSaveFile>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QSvgGenerator>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <array>

namespace tv::charts::ui {

namespace {

// The largest number of bars or slices drawn; the rest are summed as "Other".
constexpr int kMostItems = 15;
// Print and PDF resolution, dots per inch.
constexpr int kPrintDpi = 300;

// Png and any value outside the listed ones give "png".
QString suffixOf(TfrmChart::Format f) {
    switch (f) {
    case TfrmChart::Format::Svg:
        return QStringLiteral("svg");
    case TfrmChart::Format::Pdf:
        return QStringLiteral("pdf");
    case TfrmChart::Format::Png:
        break;
    }
    return QStringLiteral("png");
}

} // namespace

TfrmChart::TfrmChart(ChartSource& source, ChartKind kind, ChartColors colors, Prompter& prompter,
                     SettingsStore& store, const QDate& today, QWidget* parent)
    : QDialog(parent), source_(source), kind_(kind), colors_(std::move(colors)), prompter_(prompter),
      store_(store), pie_(store.read(keys::chartPie)) {
    // A year of months up to the register's last date (or today).
    const DateRange span = source_.span();
    // The default range is the twelve whole months ending with the last register month. A last
    // date in August gives 1 September of the year before through 31 August.
    const QDate last = span.end.isValid() ? span.end : today;
    range_.end = QDate(last.year(), last.month(), last.daysInMonth());
    range_.begin = QDate(last.year(), last.month(), 1).addMonths(-11);
    buildControls();
    // The size is read with the same dpi that done writes it with.
    const int dpi = logicalDpiY();
    resize(store_.read(keys::chartWindow.width, dpi), store_.read(keys::chartWindow.height, dpi));
    // The first chart is drawn before the dialog is shown.
    redraw();
}

TfrmChart::~TfrmChart() = default;

void TfrmChart::buildControls() {
    setWindowTitle(tr("Charts"));
    auto* top = new QHBoxLayout;
    buildRangeControls(top);
    buildChoiceControls(top);
    view_ = new QChartView(this);
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setMinimumSize(400, 300);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(view_, 1);
    layout->addLayout(buildButtons());
}

// The chart's kind and its dates.
void TfrmChart::buildRangeControls(QHBoxLayout* top) {
    kindBox_ = new QComboBox(this);
    for (const char* text : {QT_TR_NOOP("Balance Over Time"), QT_TR_NOOP("Spending by Category"),
                             QT_TR_NOOP("Income and Expense by Month"), QT_TR_NOOP("Payees Ranked")}) {
        kindBox_->addItem(tr(text));
    }
    // The items follow ChartKind's order, so an index converts directly to a kind.
    kindBox_->setCurrentIndex(int(kind_));
    // Connected after the index is set, so the initial selection does not redraw before the view
    // exists.
    connect(kindBox_, &QComboBox::currentIndexChanged, this, [this](int i) { setKind(ChartKind(i)); });

    allBox_ = new QCheckBox(tr("&All dates"), this);
    allBox_->setChecked(allDates_);
    connect(allBox_, &QCheckBox::toggled, this, &TfrmChart::setAllDates);
    fromBox_ = new tv::ui::DateBox(prompter_, this);
    toBox_ = new tv::ui::DateBox(prompter_, this);
    fromBox_->setDate(range_.begin);
    toBox_->setDate(range_.end);
    for (tv::ui::DateBox* box : {fromBox_, toBox_}) {
        connect(box, &QLineEdit::editingFinished, this, [this, box] {
            // Enter on text that is no date says so; leaving the box is the box's own check.
            QDate typed;
            // When take refuses the text, the range is left as it was.
            if (box->hasFocus() && !box->take(typed)) {
                return;
            }
            rangeEdited();
        });
        // A date picked from the calendar arrives while the box has no focus.
        connect(box, &QLineEdit::textChanged, this, [this, box] {
            // updating_ silences this while setRange writes both boxes one after the other, which
            // would otherwise redraw with only one end changed.
            if (!updating_ && !box->hasFocus()) {
                rangeEdited();
            }
        });
    }
    auto* fromLabel = new QLabel(tr("&From:"), this);
    fromLabel->setBuddy(fromBox_);
    auto* toLabel = new QLabel(tr("&To:"), this);
    toLabel->setBuddy(toBox_);
    top->addWidget(kindBox_);
    top->addSpacing(12);
    top->addWidget(allBox_);
    top->addWidget(fromLabel);
    top->addWidget(fromBox_);
    top->addWidget(toLabel);
    top->addWidget(toBox_);
    top->addSpacing(12);
}

// Bars or pie for spending; the direction and count of the payees.
void TfrmChart::buildChoiceControls(QHBoxLayout* top) {
    spendingControls_ = new QWidget(this);
    shapeBox_ = new QComboBox(spendingControls_);
    shapeBox_->addItems({tr("Bars"), tr("Pie")});
    // Set from the stored choice before the signal is connected, so nothing redraws yet.
    shapeBox_->setCurrentIndex(pie_ ? 1 : 0);
    connect(shapeBox_, &QComboBox::currentIndexChanged, this, [this](int i) { setPie(i == 1); });
    auto* spending = new QHBoxLayout(spendingControls_);
    spending->setContentsMargins(0, 0, 0, 0);
    spending->addWidget(shapeBox_);

    payeeControls_ = new QWidget(this);
    directionBox_ = new QComboBox(payeeControls_);
    directionBox_->addItems({tr("Expense"), tr("Income")});
    connect(directionBox_, &QComboBox::currentIndexChanged, this, [this](int i) { setIncomePayees(i == 1); });
    topBox_ = new QSpinBox(payeeControls_);
    // Set before the connect below, so the initial value triggers no redraw.
    topBox_->setRange(1, 50);
    topBox_->setValue(top_);
    topBox_->setPrefix(tr("Top "));
    connect(topBox_, &QSpinBox::valueChanged, this, &TfrmChart::setTopPayees);
    auto* payees = new QHBoxLayout(payeeControls_);
    payees->setContentsMargins(0, 0, 0, 0);
    payees->addWidget(directionBox_);
    payees->addWidget(topBox_);
    top->addWidget(spendingControls_);
    top->addWidget(payeeControls_);
    top->addStretch(1);
}

QHBoxLayout* TfrmChart::buildButtons() {
    auto* bottom = new QHBoxLayout;
    // button() indexes buttons_ by the Button value, so this order must follow that enum.
    const std::pair<const char*, void (TfrmChart::*)()> buttons[] = {
        {QT_TR_NOOP("&Back"), &TfrmChart::back},
        {QT_TR_NOOP("&Copy"), &TfrmChart::copy},
        {QT_TR_NOOP("&Save..."), &TfrmChart::save},
        {QT_TR_NOOP("&Print..."), &TfrmChart::print},
        {QT_TR_NOOP("Close"), nullptr},
    };
    for (const auto& [text, slot] : buttons) {
        auto* b = new QPushButton(tr(text), this);
        // Enter in a date box takes the date; it presses no button.
        b->setAutoDefault(false);
        if (slot) {
            connect(b, &QPushButton::clicked, this, slot);
        } else {
            // Close has no slot of its own; it rejects, which goes through done and saves the
            // settings.
            connect(b, &QPushButton::clicked, this, &QDialog::reject);
        }
        buttons_.push_back(b);
        bottom->addWidget(b);
        // The stretch goes right after the first button.
        if (buttons_.size() == 1) {
            bottom->addStretch(1); // Back stands apart, at the left
        }
    }
    button(Button::Back)->setToolTip(tr("Back to every category"));
    return bottom;
}

QPushButton* TfrmChart::button(Button b) const {
    return buttons_[std::size_t(b)];
}

QChart* TfrmChart::chart() const {
    return view_->chart();
}

DateRange TfrmChart::range() const {
    // "All dates" applies only to the balance chart. The other kinds use the typed range even
    // while the box stays checked.
    return kind_ == ChartKind::Balance && allDates_ ? DateRange{} : range_;
}

void TfrmChart::setKind(ChartKind kind) {
    kind_ = kind;
    // Any kind change leaves the drilled-into category, including a change that comes from the
    // combo box.
    within_.reset();
    if (kindBox_->currentIndex() != int(kind)) {
        kindBox_->setCurrentIndex(int(kind)); // comes back here once
        return;
    }
    redraw();
}

void TfrmChart::setRange(const QDate& begin, const QDate& end) {
    updating_ = true;
    fromBox_->setDate(begin);
    toBox_->setDate(end);
    updating_ = false;
    range_ = {begin, end};
    allDates_ = false;
    // Blocked so that unchecking does not call setAllDates, which would redraw a second time.
    const QSignalBlocker quiet(allBox_);
    allBox_->setChecked(false);
    redraw();
}

void TfrmChart::setAllDates(bool all) {
    allDates_ = all;
    // Same pattern as setKind: a change made from code goes through the checkbox and comes back
    // through its signal.
    if (allBox_->isChecked() != all) {
        allBox_->setChecked(all);
        return;
    }
    redraw();
}

void TfrmChart::setPie(bool pie) {
    pie_ = pie;
    if (shapeBox_->currentIndex() != (pie ? 1 : 0)) {
        shapeBox_->setCurrentIndex(pie ? 1 : 0);
        return;
    }
    redraw();
}

void TfrmChart::setIncomePayees(bool income) {
    incomePayees_ = income;
    if (directionBox_->currentIndex() != (income ? 1 : 0)) {
        directionBox_->setCurrentIndex(income ? 1 : 0);
        return;
    }
    redraw();
}

void TfrmChart::setTopPayees(int top) {
    top_ = top;
    if (topBox_->value() != top) {
        topBox_->setValue(top);
        return;
    }
    redraw();
}

void TfrmChart::rangeEdited() {
    const QDate begin = fromBox_->date();
    const QDate end = toBox_->date();
    // An incomplete or unchanged range draws nothing. One edit can arrive through both
    // editingFinished and textChanged, and this check turns the second into a no-op.
    if (!begin.isValid() || !end.isValid() || (begin == range_.begin && end == range_.end)) {
        return;
    }
    range_ = {begin, end};
    redraw();
}

void TfrmChart::showControls() {
    const bool balance = kind_ == ChartKind::Balance;
    allBox_->setVisible(balance);
    // The dates are disabled only for the balance chart when all dates are chosen.
    const bool dated = !balance || !allDates_;
    fromBox_->setEnabled(dated);
    toBox_->setEnabled(dated);
    spendingControls_->setVisible(kind_ == ChartKind::Spending);
    payeeControls_->setVisible(kind_ == ChartKind::Payees);
    button(Button::Back)->setVisible(kind_ == ChartKind::Spending);
    // Back is visible for spending but enabled only while drilled into a category.
    button(Button::Back)->setEnabled(within_.has_value());
}

void TfrmChart::redraw() {
    showControls();
    // showControls runs outside guarded, so the controls follow the state even when drawing fails.
    guarded(prompter_, [this] { draw(); });
}

void TfrmChart::draw() {
    QChart* chart = nullptr;
    switch (kind_) {
    case ChartKind::Balance:
        chart = balanceChart();
        break;
    case ChartKind::Spending:
        chart = spendingChart();
        break;
    case ChartKind::IncomeExpense:
        chart = monthChart();
        break;
    case ChartKind::Payees:
        chart = payeeChart();
        break;
    }
    // Amounts on the axes in the user's number format, at round steps.
    chart->setLocalizeNumbers(true);
    for (QAbstractAxis* axis : chart->axes()) {
        if (auto* amounts = qobject_cast<QValueAxis*>(axis)) {
            // Applied once the axes are attached, so each value axis's range and ticks land on
            // round numbers.
            amounts->applyNiceNumbers();
        }
    }
    QFont title = chart->titleFont();
    title.setPointSizeF(title.pointSizeF() * 1.3);
    title.setBold(true);
    chart->setTitleFont(title);
    // The view owns its chart and deletes the one it showed before.
    QChart* old = view_->chart();
    view_->setChart(chart);
    delete old;
}

QString TfrmChart::rangeText() const {
    const DateRange r = range();
    // An open end on either side is shown as "All dates".
    if (!r.begin.isValid() || !r.end.isValid()) {
        return tr("All dates");
    }
    const QLocale locale;
    return tr("%1 to %2")
        .arg(locale.toString(r.begin, shortDateFormat()), locale.toString(r.end, shortDateFormat()));
}

QChart* TfrmChart::balanceChart() {
    const BalanceChart values = source_.balance(range());
    auto* chart = new QChart;
    chart->setTitle(tr("Balance Over Time, %1").arg(rangeText()));
    auto* x = new QDateTimeAxis;
    x->setFormat(QStringLiteral("MMM yyyy"));
    x->setTickCount(8);
    QValueAxis* y = amountAxis();
    // The balance is drawn last, over the bank where they meet.
    attach(chart, lineOf(values.bank, tr("Bank"), colors_.expense, Qt::DashLine), x, Qt::AlignBottom, y,
           Qt::AlignLeft);
    attach(chart, lineOf(values.balance, tr("Balance"), colors_.income, Qt::SolidLine), x, Qt::AlignBottom, y,
           Qt::AlignLeft);
    chart->legend()->setAlignment(Qt::AlignBottom);
    return chart;
}

QChart* TfrmChart::spendingChart() {
    const SpendingChart values = source_.spending(range(), within_);
    std::vector<QString> labels;
    std::vector<Money> amounts;
    spendingIds_.clear();
    spendingNames_.clear();
    Money rest;
    for (std::size_t i = 0; i < values.items.size(); ++i) {
        // At most 15 items get their own bar or slice and keep their ids for drilling. Example: 18
        // categories give 15 items plus "Other", which sums the last 3.
        if (int(i) < kMostItems) {
            labels.push_back(values.items[i].name);
            amounts.push_back(values.items[i].amount);
            spendingIds_.push_back(values.items[i].id);
        } else {
            rest += values.items[i].amount;
        }
    }
    // The names line up index by index with spendingIds_; "Other" has neither an id nor a name
    // here.
    spendingNames_ = labels;
    if (values.items.size() > std::size_t(kMostItems)) {
        labels.push_back(tr("Other"));
        amounts.push_back(rest);
    }
    QChart* chart = nullptr;
    if (pie_) {
        chart = new QChart;
        auto* series = new QPieSeries;
        const QLocale locale;
        for (std::size_t i = 0; i < labels.size(); ++i) {
            // A total of zero or less gives every slice a share of 0. Slice sizes are clamped at
            // zero because a pie cannot draw a negative value.
            const double share = values.total > Money() ? plotted(amounts[i]) / plotted(values.total) : 0;
            // The slice shows its share; the legend names it with its amount.
            QPieSlice* slice = series->append(locale.toString(share * 100, 'f', 1) + QLatin1Char('%'),
                                              std::max(0.0, plotted(amounts[i])));
            // Colours repeat after 16, so the at most 16 slices, 15 plus "Other", all differ.
            slice->setColor(kSliceColors[i % std::size(kSliceColors)]);
            slice->setBorderColor(Qt::white);
            // Labels for slices under 3 % are hidden so that small slices do not overlap.
            slice->setLabelVisible(share >= 0.03);
            // The "Other" slice's index is past the end of spendingIds_, so drillInto ignores
            // clicks on it.
            connect(slice, &QPieSlice::clicked, this, [this, i] { drillInto(int(i)); });
        }
        series->setPieSize(0.75);
        chart->addSeries(series);
        chart->legend()->setAlignment(Qt::AlignRight);
        // The legend markers come in slice order; each marker's existing share label is kept in
        // brackets.
        const QList<QLegendMarker*> markers = chart->legend()->markers(series);
        for (qsizetype i = 0; i < markers.size(); ++i) {
            const auto k = std::size_t(i);
            markers[i]->setLabel(
                QStringLiteral("%1  %2 (%3)").arg(labels[k], amountText(amounts[k]), markers[i]->label()));
        }
    } else {
        QBarSet* set = nullptr;
        chart = rankedBars(labels, amounts, tr("Expense"), colors_.expense,
                           labels.size() > spendingIds_.size(), &set);
        // With 16 bars, bar index 0 maps to item 15 ("Other", which drillInto ignores), and bar
        // index 15 maps to item 0.
        const int count = int(labels.size());
        // Bars are appended from the last item up.
        connect(set, &QBarSet::clicked, this, [this, count](int index) { drillInto(count - 1 - index); });
    }
    const QString total = amountText(values.total);
    // Drilled in, the title names the category that drillInto recorded.
    chart->setTitle(within_ ? tr("Spending in %1, %2: %3").arg(withinName_, rangeText(), total)
                            : tr("Spending by Category, %1: %2").arg(rangeText(), total));
    return chart;
}

void TfrmChart::drillInto(int index) {
    // One level down only; "Other" stands for several categories.
    if (within_ || index < 0 || std::size_t(index) >= spendingIds_.size()) {
        return;
    }
    // The id may be empty for the uncategorised item; it is passed on as the category to look
    // inside.
    within_ = spendingIds_[std::size_t(index)];
    withinName_ = spendingNames_[std::size_t(index)];
    // The chart that sent the click is replaced; its signal finishes first.
    QMetaObject::invokeMethod(this, &TfrmChart::redraw, Qt::QueuedConnection);
}

void TfrmChart::back() {
    // Back does nothing unless a category is drilled into.
    if (within_) {
        within_.reset();
        redraw();
    }
}

QChart* TfrmChart::monthChart() {
    const MonthChart values = source_.months(range());
    auto* chart = new QChart;
    chart->setTitle(tr("Income and Expense by Month, %1").arg(rangeText()));
    auto* income = new QBarSet(tr("Income"));
    auto* expense = new QBarSet(tr("Expense"));
    income->setColor(colors_.income);
    expense->setColor(colors_.expense);
    QStringList months;
    const QLocale locale;
    for (std::size_t i = 0; i < values.months.size(); ++i) {
        income->append(plotted(values.income[i]));
        expense->append(plotted(values.expense[i]));
        months << locale.toString(values.months[i], QStringLiteral("MMM yy"));
    }
    auto* series = new QBarSeries;
    series->append(income);
    series->append(expense);
    auto* axis = new QBarCategoryAxis;
    axis->append(months);
    // With more than 18 months, the labels are turned upright so they fit.
    if (months.size() > 18) {
        axis->setLabelsAngle(-90);
    }
    attach(chart, series, axis, Qt::AlignBottom, amountAxis(), Qt::AlignLeft);
    chart->legend()->setAlignment(Qt::AlignBottom);
    return chart;
}

QChart* TfrmChart::payeeChart() {
    // The payee count and the "Other" bar both come from payeeChart, capped by top_.
    const PayeeChart values = source_.payees(range(), incomePayees_, top_);
    QChart* chart = rankedBars(values.labels, values.amounts, incomePayees_ ? tr("Income") : tr("Expense"),
                               incomePayees_ ? colors_.income : colors_.expense, values.hasOther, nullptr);
    chart->setTitle(incomePayees_ ? tr("Payees Ranked by Income, %1").arg(rangeText())
                                  : tr("Payees Ranked by Expense, %1").arg(rangeText()));
    return chart;
}

QImage TfrmChart::image(const QSize& pixels) const {
    QImage out(pixels, QImage::Format_ARGB32_Premultiplied);
    // A white fill, because the image format would otherwise leave the background transparent.
    out.fill(Qt::white);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing);
    // The view's viewport is rendered scaled into the whole image, whatever its size.
    view_->render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)), view_->viewport()->rect());
    return out;
}

void TfrmChart::copy() {
    // Copied at the view's own pixel size.
    QGuiApplication::clipboard()->setImage(image(view_->viewport()->size()));
}

void TfrmChart::save() {
    const auto choice = prompter_.saveFileFiltered(
        tr("Save Chart"), QString(), tr("PNG Image (*.png);;SVG Image (*.svg);;PDF Document (*.pdf)"), 1);
    if (!choice) {
        return;
    }
    // The filter index is clamped between Png and Pdf, so any index still gives a format.
    const Format format = Format(std::clamp(choice->filterIndex, int(Format::Png), int(Format::Pdf)));
    QString path = choice->path;
    // A suffix is added from the chosen filter only when the name has none; a typed suffix is kept
    // even if it differs. Example: "report" with the SVG filter becomes "report.svg".
    if (QFileInfo(path).suffix().isEmpty()) {
        path += u'.' + suffixOf(format);
        // The dialog asked only about the name as typed.
        if (QFileInfo::exists(path) &&
            !prompter_.confirm(tr("%1 already exists.\nDo you want to replace it?").arg(path))) {
            return;
        }
    }
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves any existing file untouched.
    QSaveFile file(path);
    const bool written = file.open(QIODevice::WriteOnly) && write(format, file);
    if (!written || !file.commit()) {
        prompter_.error(tr("The chart could not be saved to %1.\n%2").arg(path, file.errorString()));
        return;
    }
    keepToOwner(path);
}

// The chart as the view shows it, in one of the formats Save offers.
bool TfrmChart::write(Format format, QIODevice& file) const {
    const QSize size = view_->viewport()->size();
    switch (format) {
    case Format::Png:
        // PNG is rendered at twice the view's pixel size, for a sharper image.
        return image(size * 2).save(&file, "PNG");
    case Format::Svg: {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        // The SVG takes the view's size in pixels as both its size and its view box.
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setTitle(chart()->title());
        QPainter painter(&svg);
        view_->render(&painter, QRectF(QPointF(0, 0), QSizeF(size)), view_->viewport()->rect());
        return painter.end();
    }
    case Format::Pdf: {
        QPdfWriter pdf(&file);
        pdf.setTitle(chart()->title());
        pdf.setCreator(QCoreApplication::applicationName());
        pdf.setResolution(kPrintDpi);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape,
                                      QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter));
        QPainter painter(&pdf);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRect page = painter.viewport();
        // The chart is scaled to fit the page inside the margins, keeping its proportions, and is
        // centred both ways.
        const QSizeF target = QSizeF(size).scaled(page.size(), Qt::KeepAspectRatio);
        const QPointF corner((page.width() - target.width()) / 2, (page.height() - target.height()) / 2);
        view_->render(&painter, QRectF(corner, target), view_->viewport()->rect());
        return painter.end();
    }
    }
    // Reached only for a format value outside the listed ones.
    return false;
}

void TfrmChart::print() {
    // Printing does nothing unless a preview callback was set.
    if (!preview_) {
        return;
    }
    // A landscape Letter page with half-inch margins; the chart keeps its proportions.
    auto doc = std::make_shared<report::Document>();
    doc->title = chart()->title();
    doc->pageSize = QSizeF(792, 612);
    const QSizeF area(792 - 72, 612 - 72);
    // Sizes here are in points, 72 to the inch. Example: an 800×400 view fits the 720×540 area as
    // 720×360, placed at (36, 36), and is rendered at 3000×1500 pixels for 300 dpi.
    const QSizeF drawn = QSizeF(view_->viewport()->size()).scaled(area, Qt::KeepAspectRatio);
    const QRectF place(QPointF(36 + (area.width() - drawn.width()) / 2, 36), drawn);
    const QSize pixels = (drawn * kPrintDpi / 72).toSize();
    report::BandPrint band{QStringLiteral("detail"), 0, 612, {report::ImageItem{place, image(pixels)}}};
    doc->pages.push_back(report::Page{{std::move(band)}});
    preview_(std::move(doc), this);
}

void TfrmChart::done(int result) {
    // Every way of closing passes through done, so the size and the pie choice are saved however
    // the dialog ends.
    const int dpi = logicalDpiY();
    store_.write(keys::chartWindow.width, width(), dpi);
    store_.write(keys::chartWindow.height, height(), dpi);
    store_.write(keys::chartPie, pie_);
    QDialog::done(result);
}

} // namespace tv::charts::ui
