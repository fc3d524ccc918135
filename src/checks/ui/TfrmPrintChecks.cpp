/*
 * Shows a file's checks in a grid with tick boxes, a printed/unprinted filter, a template chooser
 * and per-printer alignment offsets, and prints the ticked checks through a preview window. The
 * constructor builds the grid, the option row, the button column and the popup actions, then loads
 * the list and the templates and restores the saved filter, template and window size. preview()
 * turns the ticked, shown rows into a document inside withQuery(), shows it, and marks those
 * checks printed only when the preview reports a print. Template commands each build a fresh
 * TemplateCommands through commands() and then refresh the combo with reloadTemplates(). Column
 * widths come from measureColumns(), which records what titles and values need, and fitColumns(),
 * which shares the viewport width out again on every resize.
 */
#include "checks/ui/TfrmPrintChecks.h"

#include "checks/ui/TfrmTemplateName.h"
#include "checks/ui/TfrmTemplatePicker.h"
#include "ledger/SettingsStore.h"
#include "ledger/ui/GridLook.h"
#include "platform/prompt/Guard.h"
#include "platform/prompt/Prompter.h"
#include "platform/ui/QueryProgress.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

namespace tv::checks::ui {

namespace {

// Per cent of the grid's width, in column order.
constexpr int kColumnShares[] = {10, 10, 15, 15, 40, 10};

// Builds the per-printer setting name by appending the suffix to the printer name, so each printer
// keeps its own pair of offsets under one settings section.
QString alignmentKey(const QString& printer, const char* which) {
    return printer + QLatin1String(which);
}

} // namespace

// words_ is built from the stored word-amount setting and the current locale, and is passed to
// checkRows() and alignmentPage().
TfrmPrintChecks::TfrmPrintChecks(db::Database& db, Context context, Prompter& prompter,
                                 SettingsStore& settings, report::ui::PreviewPlace preview, QWidget* parent)
    : QDialog(parent), db_(db), context_(std::move(context)), prompter_(prompter), settings_(settings),
      place_(std::move(preview)), store_(db), words_{settings.read(keys::wordAmountChar), QLocale()},
      model_(new CheckListModel(this)), grid_(new QTableView(this)) {
    setObjectName(QStringLiteral("frmPrintChecks"));
    setWindowTitle(tr("Print Checks"));
    grid_->setModel(model_);
    tv::ui::setUpListGrid(grid_, settings);
    tv::ui::centreCheckMarks(grid_);
    grid_->horizontalHeader()->setSortIndicatorShown(true);
    grid_->horizontalHeader()->setSectionsClickable(true);
    // The header's indicator starts on the check number, ascending, before the user clicks any
    // title.
    grid_->horizontalHeader()->setSortIndicator(CheckListModel::CheckNo, Qt::AscendingOrder);
    // The model picks the sort, and the indicator is then read back from the model's column and
    // direction so that the header always shows what the model did.
    connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        model_->sortByTitle(column);
        grid_->horizontalHeader()->setSortIndicator(
            model_->sortColumn(), model_->descending() ? Qt::DescendingOrder : Qt::AscendingOrder);
    });
    // A plain click toggles the tick only in the Select column; clicks on other columns just move
    // the current cell.
    connect(grid_, &QTableView::clicked, this, [this](const QModelIndex& i) {
        if (i.column() == CheckListModel::Select) {
            model_->toggle(i.row());
        }
    });
    // The viewport is watched for resizes, which refit the columns, and for Ctrl+left presses,
    // which toggle ticks.
    grid_->viewport()->installEventFilter(this);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);

    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    left->addWidget(grid_, 1);
    left->addWidget(buildOptions());
    layout->addLayout(left, 1);
    layout->addWidget(buildButtons());
    // Must follow buildOptions(), because it adds the rename action to cboTemplate_, which
    // buildOptions() creates.
    buildPopup();

    const int dpi = logicalDpiY();
    // Width and height are stored together with the DPI, so the saved size is read back against
    // this screen's logical DPI.
    resize(settings.read(keys::printChecksWindow.width, dpi),
           settings.read(keys::printChecksWindow.height, dpi));
    // Both loads share one guarded call, so if loading the list throws, the templates are not
    // loaded in this call.
    guarded(prompter_, [this] {
        reloadList({});
        reloadTemplates({});
    });
    // The filter "Unprinted" first, then the template used last, then the filter used last.
    setFilter(ListFilter::Unprinted);
    selectTemplateNamed(settings.read(keys::checkTemplate));
    setFilter(ListFilter(settings.read(keys::printChecksFilter)));
}

TfrmPrintChecks::~TfrmPrintChecks() = default;

// When slot is null, no connection is made and the caller connects its own lambda. Auto-default is
// off so that Enter does not press whichever button is focused.
QPushButton* TfrmPrintChecks::button(const QString& text, const QString& hint,
                                     void (TfrmPrintChecks::*slot)()) {
    auto* b = new QPushButton(text, this);
    b->setToolTip(hint);
    b->setStatusTip(hint);
    b->setAutoDefault(false);
    if (slot) {
        connect(b, &QPushButton::clicked, this, slot);
    }
    return b;
}

QWidget* TfrmPrintChecks::buildButtons() {
    auto* box = new QWidget(this);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(button(tr("Preview"), tr("Print Preview Selected Checks"), &TfrmPrintChecks::preview));
    column->addSpacing(8);
    column->addWidget(button(tr("New"), tr("New Check Template"), &TfrmPrintChecks::newTemplate));
    column->addWidget(button(tr("Edit"), tr("Edit Selected Check Template"), &TfrmPrintChecks::editTemplate));
    column->addWidget(button(tr("Import"), tr("Import Check Template"), &TfrmPrintChecks::importTemplate));
    column->addWidget(button(tr("Export"), tr("Export Check Template"), &TfrmPrintChecks::exportTemplate));
    column->addWidget(
        button(tr("Delete"), tr("Delete Selected Check Template"), &TfrmPrintChecks::deleteTemplate));
    column->addSpacing(8);
    auto* all = button(tr("Select"), tr("Select All Checks"), nullptr);
    connect(all, &QPushButton::clicked, this, [this] { selectAll(true); });
    auto* none = button(tr("Unselect"), tr("Unselect All Checks"), nullptr);
    connect(none, &QPushButton::clicked, this, [this] { selectAll(false); });
    column->addWidget(all);
    column->addWidget(none);
    // The Bank Details button exists only when the context supplies a bankDetails callable, and
    // bankDetails() calls it without checking.
    if (context_.bankDetails) {
        column->addSpacing(8);
        column->addWidget(button(tr("Bank Details"),
                                 tr("The account holder, bank and numbers the checks print"),
                                 &TfrmPrintChecks::bankDetails));
    }
    column->addStretch(1);
    // Close accepts the dialog, which goes through done() and saves the settings.
    auto* close = button(tr("&Close"), tr("Close"), nullptr);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    column->addWidget(close);
    return box;
}

QWidget* TfrmPrintChecks::buildOptions() {
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    auto* filterBox = new QGroupBox(box);
    auto* filterRow = new QHBoxLayout(filterBox);
    const std::pair<ListFilter, const char*> names[] = {{ListFilter::Unprinted, QT_TR_NOOP("Unprinted")},
                                                        {ListFilter::Printed, QT_TR_NOOP("Printed")},
                                                        {ListFilter::All, QT_TR_NOOP("All")}};
    for (const auto& [filter, name] : names) {
        auto* radio = new QRadioButton(tr(name), filterBox);
        // filters_ is indexed by the enum's value, which setFilter() uses to check the matching
        // radio.
        filters_[int(filter)] = radio;
        filterRow->addWidget(radio);
        // Only the radio being switched on acts; the one being switched off also emits
        // toggled(false), and that signal is ignored so the filter is set once.
        connect(radio, &QRadioButton::toggled, this, [this, f = filter](bool on) {
            if (on) {
                model_->setFilter(f);
            }
        });
    }
    auto* form = new QFormLayout;
    spnStart_ = new QSpinBox(box);
    // The start position, from 1 to 100, is handed to checkDocument() as its start argument.
    spnStart_->setRange(1, 100);
    spnStart_->setToolTip(tr("Start Label Number"));
    spnStart_->setStatusTip(spnStart_->toolTip());
    form->addRow(tr("Start Position"), spnStart_);
    cboTemplate_ = new QComboBox(box);
    cboTemplate_->setMinimumContentsLength(24);
    auto* label = new QLabel(tr("&Check Template"), box);
    label->setBuddy(cboTemplate_);
    form->addRow(label, cboTemplate_);
    row->addWidget(filterBox);
    row->addLayout(form);
    row->addWidget(buildAlignment());
    return box;
}

QWidget* TfrmPrintChecks::buildAlignment() {
    auto* box = new QGroupBox(tr("Alignment"), this);
    auto* form = new QFormLayout(box);
    cboPrinter_ = new QComboBox(box);
    cboPrinter_->addItems(QPrinterInfo::availablePrinterNames());
    const QString printer = settings_.read(keys::printer);
    // Uses the stored printer, or the system default when none is stored; a name not in the list
    // gives -1, which std::max turns into the first printer.
    const int at = cboPrinter_->findText(printer.isEmpty() ? QPrinterInfo::defaultPrinterName() : printer);
    cboPrinter_->setCurrentIndex(std::max(at, 0));
    form->addRow(tr("Printer"), cboPrinter_);
    const QString hint = tr("Hundredths of an inch, from -50 to 50");
    for (QSpinBox** spin : {&spnAcross_, &spnDown_}) {
        *spin = new QSpinBox(box);
        (*spin)->setRange(-Alignment::kLimit, Alignment::kLimit);
        (*spin)->setToolTip(hint);
    }
    form->addRow(tr("Across (right)"), spnAcross_);
    form->addRow(tr("Down"), spnDown_);
    form->addRow(button(tr("Alignment Page"), tr("Print an alignment page on plain paper"),
                        &TfrmPrintChecks::printAlignmentPage));
    // Loads the current printer's offsets before the signals below are connected, so filling the
    // boxes writes nothing back.
    showAlignment();
    // Choosing another printer saves it as the stored printer and swaps in that printer's own
    // offsets.
    connect(cboPrinter_, &QComboBox::currentIndexChanged, this, [this] {
        settings_.write(keys::printer, cboPrinter_->currentText());
        showAlignment();
    });
    for (QSpinBox* spin : {spnAcross_, spnDown_}) {
        // Any change to either box writes both offsets for the printer shown.
        connect(spin, &QSpinBox::valueChanged, this, &TfrmPrintChecks::storeAlignment);
    }
    return box;
}

void TfrmPrintChecks::buildPopup() {
    // Each action is added to the dialog, so its shortcut works anywhere in the window and the
    // grid's context menu picks it up through actions().
    const auto make = [this](const QString& text, QKeySequence key, auto work) {
        auto* a = new QAction(text, this);
        a->setToolTip(text);
        a->setStatusTip(text);
        a->setShortcut(key);
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, work);
        addAction(a);
        return a;
    };
    make(tr("Select All"), Qt::CTRL | Qt::Key_A, [this] { selectAll(true); });
    make(tr("Unselect All"), Qt::CTRL | Qt::SHIFT | Qt::Key_A, [this] { selectAll(false); });
    make(tr("Mark Selected as Printed"), {}, [this] { markSelected(true); });
    make(tr("Mark Selected as Unprinted"), {}, [this] { markSelected(false); });
    make(tr("Import Check Template"), {}, [this] { importTemplate(); });
    make(tr("Export Check Template"), {}, [this] { exportTemplate(); });
    grid_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grid_, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        QMenu menu(this);
        menu.addActions(actions());
        menu.exec(grid_->viewport()->mapToGlobal(p));
    });
    // The rename action belongs to the combo and appears only in the combo's own context menu, not
    // in the grid's menu.
    auto* rename = new QAction(tr("Edit Template Description"), cboTemplate_);
    rename->setToolTip(rename->text());
    connect(rename, &QAction::triggered, this, &TfrmPrintChecks::renameTemplate);
    cboTemplate_->addAction(rename);
    cboTemplate_->setContextMenuPolicy(Qt::ActionsContextMenu);
}

bool TfrmPrintChecks::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_->viewport() && event->type() == QEvent::Resize) {
        fitColumns();
    }
    if (watched == grid_->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // A Ctrl+left press is always consumed, even off any row, so the view never runs its own
        // Ctrl-click selection; on a row it moves the current cell there and toggles that row's
        // tick.
        if (mouse->button() == Qt::LeftButton && (mouse->modifiers() & Qt::ControlModifier)) {
            const QModelIndex i = grid_->indexAt(mouse->position().toPoint());
            if (i.isValid()) {
                grid_->setCurrentIndex(i);
                model_->toggle(i.row());
            }
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Each column takes its share of the width, but never less than its values need; the payee takes what
// is left.
void TfrmPrintChecks::fitColumns() {
    // Example: with a viewport 1000 wide, a column whose share is 15 gets 150 unless its measured
    // content needs more. If the other columns took 950 and the payee's share came to 400, the
    // payee would get max(50, 200, 80) = 200, and the grid would scroll sideways.
    const int width = grid_->viewport()->width();
    int taken = 0;
    for (int c = 0; c < CheckListModel::ColumnCount; ++c) {
        if (c != CheckListModel::Payee) {
            const int w = std::max(width * kColumnShares[c] / 100, contentWidths_[std::size_t(c)]);
            grid_->setColumnWidth(c, w);
            taken += w;
        }
    }
    const int payeeShare = width * kColumnShares[CheckListModel::Payee] / 100;
    grid_->setColumnWidth(CheckListModel::Payee, std::max({width - taken, payeeShare / 2, 80}));
}

// Records for each column the width its title needs, plus the sort mark and a margin. It then
// widens value columns to fit their widest value, and finishes by refitting.
void TfrmPrintChecks::measureColumns() {
    const QFontMetrics values(grid_->font());
    const QFontMetrics titles(grid_->horizontalHeader()->font());
    const int margin = 2 * grid_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid_) + 8;
    const int indicator = grid_->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, grid_);
    for (int c = 0; c < CheckListModel::ColumnCount; ++c) {
        const QString title = model_->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        int widest = titles.horizontalAdvance(title) + indicator + margin;
        // Payee takes whatever width is left, and Select and Printed show check marks, so their
        // values are not measured.
        if (c != CheckListModel::Payee && c != CheckListModel::Select && c != CheckListModel::Printed) {
            for (int r = 0; r < model_->rowCount(); ++r) {
                widest = std::max(widest,
                                  values.horizontalAdvance(model_->index(r, c).data().toString()) + margin);
            }
        }
        contentWidths_[std::size_t(c)] = widest;
    }
    fitColumns();
}

void TfrmPrintChecks::setFilter(ListFilter filter) {
    // Checking the radio does not emit toggled when that radio is already on, so the model filter
    // is also set directly. The columns are remeasured because the shown rows change.
    filters_[int(filter)]->setChecked(true);
    model_->setFilter(filter);
    measureColumns();
}

QString TfrmPrintChecks::currentRegisterId() const {
    const QModelIndex i = grid_->currentIndex();
    // An empty id means there is no current row.
    return i.isValid() ? model_->rowAt(i.row()).registerId : QString();
}

void TfrmPrintChecks::reloadList(const QString& keepId) {
    // The current column is kept across the reload, falling back to column 0 when there is no
    // current cell.
    const int column = std::max(0, grid_->currentIndex().column());
    model_->setRows(loadCheckList(db_, context_.fileId));
    measureColumns();
    if (model_->rowCount() > 0) {
        // When keepId is empty or no longer shown, the cursor falls back to the first row.
        const int row = model_->shownRowOf(keepId);
        grid_->setCurrentIndex(model_->index(std::max(row, 0), column));
    }
}

QString TfrmPrintChecks::currentTemplateId() const {
    return cboTemplate_->currentData().toString();
}

void TfrmPrintChecks::reloadTemplates(const QString& selectId) {
    // An empty selectId means keep the template already selected.
    const QString keep = selectId.isEmpty() ? currentTemplateId() : selectId;
    // Blocks signals so that clearing and refilling the combo does not emit a change for each
    // step.
    QSignalBlocker block(cboTemplate_);
    cboTemplate_->clear();
    for (const TemplateRow& row : store_.list(TemplateTable::Check)) {
        cboTemplate_->addItem(row.name, row.checkId);
    }
    // Each item's data is the template's check id; when the kept id is gone, the first template is
    // selected.
    cboTemplate_->setCurrentIndex(std::max(0, cboTemplate_->findData(keep)));
}

void TfrmPrintChecks::selectTemplateNamed(const QString& name) {
    // MatchFixedString compares without case. An unknown or empty name leaves the selection as it
    // is.
    const int at = cboTemplate_->findText(name, Qt::MatchFixedString);
    if (at >= 0) {
        cboTemplate_->setCurrentIndex(at);
    }
}

CheckTemplate TfrmPrintChecks::currentTemplate() const {
    const auto row = store_.find(TemplateTable::Check, currentTemplateId());
    if (!row) {
        // Throws when no template is selected or the selected id no longer exists. Callers run
        // this inside withQuery() or guarded.
        throw TemplateError(tr("Choose a check template first."));
    }
    return templateFromStream(row->stream);
}

QString TfrmPrintChecks::checkPrinter() const {
    return cboPrinter_->currentText();
}

Alignment TfrmPrintChecks::alignment() const {
    return {spnAcross_->value(), spnDown_->value()};
}

void TfrmPrintChecks::showAlignment() {
    const QString printer = checkPrinter();
    const auto read = [&](const char* which) {
        // A missing setting reads as 0, and stored values outside the range are clamped to it
        // before they reach the boxes.
        const int v = settings_.ReadSettingInteger(QLatin1String(keys::kCheckAlignment),
                                                   alignmentKey(printer, which), 0);
        return std::clamp(v, -Alignment::kLimit, Alignment::kLimit);
    };
    // The blockers keep these setValue calls from firing storeAlignment(), which would otherwise
    // write back values that were only being loaded.
    QSignalBlocker across(spnAcross_);
    QSignalBlocker down(spnDown_);
    spnAcross_->setValue(read(keys::kAlignmentAcross));
    spnDown_->setValue(read(keys::kAlignmentDown));
}

void TfrmPrintChecks::storeAlignment() {
    // Both offsets are written together under the printer that is currently selected.
    const QString section = QLatin1String(keys::kCheckAlignment);
    settings_.WriteSettingInteger(section, alignmentKey(checkPrinter(), keys::kAlignmentAcross),
                                  spnAcross_->value());
    settings_.WriteSettingInteger(section, alignmentKey(checkPrinter(), keys::kAlignmentDown),
                                  spnDown_->value());
}

bool TfrmPrintChecks::showPreview(std::shared_ptr<const report::Document> doc) {
    report::ui::PreviewPlace place = place_;
    const QSizeF paper = doc->pageSize;
    // The dialog starts on the printer whose alignment the sheet took, and whatever paper it offers,
    // checks print on the template's own at full size.
    place.askPrint = [ask = place_.askPrint, printer = checkPrinter(), paper](QPrinter& p, int pages,
                                                                              QWidget* w) {
        // The stored printer is preselected only when it still exists on this machine.
        if (!printer.isEmpty() && !QPrinterInfo::printerInfo(printer).isNull()) {
            p.setPrinterName(printer);
        }
        if (!ask(p, pages, w)) {
            return false;
        }
        // Example: a page of 792 by 612 points is wider than it is tall, so it is transposed to
        // 612 by 792 and set to landscape orientation.
        const bool landscape = paper.width() > paper.height();
        p.setPageSize(QPageSize(landscape ? paper.transposed() : paper, QPageSize::Point));
        p.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        p.setFullPage(true);
        return true;
    };
    report::ui::TfrmPreview window(std::move(place), this);
    window.setDocument(std::move(doc));
    window.exec();
    // The result tells preview() whether the checks went to the printer, and it decides the
    // marking.
    return window.printedFromPreview();
}

void TfrmPrintChecks::preview() {
    if (model_->rowCount() == 0) {
        return;
    }
    // The current row's id is taken before marking, because printed rows may drop out of an
    // "Unprinted" list.
    const QString keep = currentRegisterId();
    // Only rows that are both ticked and shown under the current filter are printed.
    const QStringList ids = model_->tickedShown();
    if (ids.isEmpty()) {
        prompter_.information(tr("No checks selected.  Click at least one Select checkbox."));
        return;
    }
    std::shared_ptr<const report::Document> doc;
    if (!withQuery([&](db::QueryWatch& watch) {
            // The template is loaded inside withQuery(), so a missing template is reported the
            // same way as a failing query.
            const CheckTemplate tmpl = currentTemplate();
            doc = std::make_shared<const report::Document>(checkDocument(
                tmpl, checkRows(db_, tmpl, ids, words_, watch), spnStart_->value(), alignment()));
        })) {
        return;
    }
    if (!showPreview(doc)) {
        return;
    }
    // Checks are marked printed only after a print from the preview. The model is updated in place
    // rather than reloaded, then the cursor returns to the kept row or the first one.
    if (guarded(prompter_, [&] { markPrinted(db_, ids, true); })) {
        model_->setPrinted(ids);
        const int row = model_->shownRowOf(keep);
        if (model_->rowCount() > 0) {
            grid_->setCurrentIndex(model_->index(std::max(row, 0), 0));
        }
    }
}

// Returns false when the work threw, which guarded reports, or when the user stopped the query. A
// stop for any other reason is rethrown to guarded.
bool TfrmPrintChecks::withQuery(const std::function<void(db::QueryWatch&)>& work) {
    bool cancelled = false;
    const bool done = guarded(prompter_, [&] {
        // The progress window goes before any message comes up.
        tv::ui::QueryProgress watch(this, queryTimeLimit(settings_));
        try {
            work(watch);
        } catch (const db::QueryStopped& stopped) {
            if (stopped.why() != db::Stopped::ByUser) {
                throw;
            }
            cancelled = true; // the user knows
        }
    });
    return done && !cancelled;
}

// Builds an alignment page from the current template and offsets. Whether it is printed is not
// used, and nothing is marked.
void TfrmPrintChecks::printAlignmentPage() {
    std::shared_ptr<const report::Document> doc;
    if (withQuery([&](db::QueryWatch& watch) {
            doc = std::make_shared<const report::Document>(
                alignmentPage(db_, currentTemplate(), words_, alignment(), watch));
        })) {
        showPreview(doc);
    }
}

void TfrmPrintChecks::markSelected(bool printed) {
    const QStringList ids = model_->tickedShown();
    const QString keep = currentRegisterId();
    // Writes the marks to the database and then reloads the whole list, keeping the current row.
    guarded(prompter_, [&] {
        markPrinted(db_, ids, printed);
        reloadList(keep);
    });
}

void TfrmPrintChecks::selectAll(bool on) {
    // The current cell is saved and set again around the change to every tick, so the cursor stays
    // where it was.
    const QModelIndex current = grid_->currentIndex();
    model_->setAllTicks(on);
    grid_->setCurrentIndex(current);
}

TemplateCommands TfrmPrintChecks::commands() {
    // A fresh TemplateCommands is built on every call. Its name dialog returns the typed name
    // together with whether the dialog was accepted.
    TemplateDialogs dialogs{[this](const QString& initial) {
                                TfrmTemplateName dialog(prompter_, initial, this);
                                const bool ok = dialog.exec() == QDialog::Accepted;
                                return NameAnswer{dialog.name(), ok};
                            },
                            pickWithWindow(store_, settings_, this), context_.designer};
    return TemplateCommands(db_, prompter_, std::move(dialogs), context_.backupFolder, this);
}

void TfrmPrintChecks::newTemplate() {
    guarded(prompter_, [this] {
        // The destructor refreshes the combo whether newTemplate() returns or throws. Only a
        // return sets id to select the new template; otherwise the current selection is kept.
        struct Reload {
            TfrmPrintChecks* w;
            std::optional<QString> id;
            ~Reload() { w->reloadTemplates(id.value_or(QString())); }
        } reload{this, {}};
        reload.id = commands().newTemplate();
    });
}

void TfrmPrintChecks::editTemplate() {
    guarded(prompter_, [this] {
        // Editing needs a selected template, and afterwards the list is reloaded with the same one
        // kept, since its name may have changed.
        if (!currentTemplateId().isEmpty()) {
            commands().edit(currentTemplateId());
            reloadTemplates({});
        }
    });
}

void TfrmPrintChecks::deleteTemplate() {
    guarded(prompter_, [this] {
        // The combo is refreshed only when the command reports that it removed the template.
        if (commands().remove(currentTemplateId())) {
            reloadTemplates({});
        }
    });
}

void TfrmPrintChecks::renameTemplate() {
    guarded(prompter_, [this] {
        // The combo is reloaded only when the rename reports a change.
        if (commands().rename(currentTemplateId())) {
            reloadTemplates({});
        }
    });
}

void TfrmPrintChecks::importTemplate() {
    guarded(prompter_, [this] {
        // A successful import selects the imported template by its id.
        if (const auto id = commands().importFile()) {
            reloadTemplates(*id);
        }
    });
}

void TfrmPrintChecks::exportTemplate() {
    guarded(prompter_, [this] { commands().exportFile(currentTemplateId()); });
}

void TfrmPrintChecks::bankDetails() {
    guarded(prompter_, [this] { context_.bankDetails(this); });
}

// Runs for Close and for Escape alike. The template is saved by its name, which the next open
// matches back through selectTemplateNamed().
void TfrmPrintChecks::done(int result) {
    const int dpi = logicalDpiY();
    settings_.write(keys::printChecksWindow.width, width(), dpi);
    settings_.write(keys::printChecksWindow.height, height(), dpi);
    if (cboTemplate_->currentIndex() >= 0) {
        settings_.write(keys::checkTemplate, cboTemplate_->currentText());
    }
    settings_.write(keys::printChecksFilter, int(model_->filter()));
    QDialog::done(result);
}

} // namespace tv::checks::ui
