/*
 * The check template designer window. The toolbar acts on model_, either directly or through
 * property dialogs. canvas_ draws the model and signals placements, edit requests and selection
 * changes. After each change, showState refreshes the canvas, the status bar, the element box,
 * which actions are enabled and the rulers. The host loads a template with setTemplate and
 * registers a callback with setClosing; done() runs that callback once, while the window is still
 * shown, and saves the window size. The prompter, settings and the field lookup all come through
 * place_.
 */
#include "checks/ui/TfrmDesigner.h"

#include "checks/ui/DatasetDialog.h"
#include "checks/ui/DesignCanvas.h"
#include "checks/ui/DesignRuler.h"
#include "checks/ui/DesignerOptions.h"
#include "checks/ui/ElementDialog.h"
#include "ledger/SettingKeys.h"
#include "ledger/SettingsStore.h"
#include "platform/prompt/Guard.h"
#include "platform/prompt/Prompter.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace tv::checks::ui {

using report::ElementKind;

namespace {

constexpr double kPointsPerInch = 72;
constexpr int kScrollStep = 20; // pixels per notch of the mouse wheel
// angleDelta counts eighths of a degree, so 120 is one standard 15-degree notch.
constexpr int kNotch = 120;

// Fills itself with the element names only as it drops down.
class ElementBox final : public QComboBox {
public:
    // The names are loaded only by onDropDown, so an element added or renamed since the last
    // drop-down still appears in the list.
    ElementBox(std::function<void()> onDropDown, QWidget* parent)
        : QComboBox(parent), onDropDown_(std::move(onDropDown)) {}
    void showPopup() override {
        onDropDown_();
        QComboBox::showPopup();
    }

private:
    std::function<void()> onDropDown_;
};

// The array is indexed by int(kind), so its order must follow ElementKind. QT_TRANSLATE_NOOP files
// the names under TfrmDesigner's context, which is where tr() looks them up.
QString kindName(ElementKind kind) {
    static const char* const names[] = {QT_TRANSLATE_NOOP("tv::checks::ui::TfrmDesigner", "Label"),
                                        QT_TRANSLATE_NOOP("tv::checks::ui::TfrmDesigner", "Data Field"),
                                        QT_TRANSLATE_NOOP("tv::checks::ui::TfrmDesigner", "Expression"),
                                        QT_TRANSLATE_NOOP("tv::checks::ui::TfrmDesigner", "Memo"),
                                        QT_TRANSLATE_NOOP("tv::checks::ui::TfrmDesigner", "Shape"),
                                        QT_TRANSLATE_NOOP("tv::checks::ui::TfrmDesigner", "Line"),
                                        QT_TRANSLATE_NOOP("tv::checks::ui::TfrmDesigner", "Image"),
                                        QT_TRANSLATE_NOOP("tv::checks::ui::TfrmDesigner", "Check Box")};
    return TfrmDesigner::tr(names[int(kind)]);
}

QString inches(double points) {
    // For example, 90 points gives "1.250".
    return QString::number(points / kPointsPerInch, 'f', 3);
}

} // namespace

TfrmDesigner::TfrmDesigner(DesignerPlace place, QWidget* parent) : QDialog(parent), place_(std::move(place)) {
    setObjectName(QStringLiteral("frmDesigner"));
    setWindowTitle(tr("Check Template Editor - %1").arg(QString()));
    // The title starts with an empty name; setTemplate() puts in the real one.
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildToolBar();
    layout->addWidget(buildPage(), 1);
    buildStatusBar();
    const int dpi = logicalDpiY();
    // itemAt(0) is the toolbar, added first by buildToolBar(), so the window is never narrower
    // than its buttons need.
    setMinimumWidth(layout->itemAt(0)->widget()->sizeHint().width());
    // The saved size is read with the same logical DPI that done() writes it with, and the width
    // is never below the minimum.
    resize(std::max(minimumWidth(), place_.settings.read(keys::designerWindow.width, dpi)),
           place_.settings.read(keys::designerWindow.height, dpi));
    // Sets which actions are enabled before any template is loaded.
    showState();
}

TfrmDesigner::~TfrmDesigner() = default;

void TfrmDesigner::buildToolBar() {
    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    layout()->addWidget(bar);
    // Sized so that actions_ can be indexed by Button; Close must stay the last value.
    actions_.resize(std::size_t(Button::Close) + 1);
    addButton(Button::DB, tr("DB"), tr("Database Options"), [this] { databaseOptions(); });
    addButton(Button::Label, tr("Label"), tr("Add New Label"),
              [this] { arm(Button::Label, ElementKind::Label); });
    addButton(Button::Data, tr("Data"), tr("Add New Expression"),
              [this] { arm(Button::Data, ElementKind::DataField); });
    addButton(Button::Memo, tr("Memo"), tr("Add New Memo"), [this] { arm(Button::Memo, ElementKind::Memo); });
    addButton(Button::Shape, tr("Shape"), tr("Add New Shape"),
              [this] { arm(Button::Shape, ElementKind::Shape); });
    addButton(Button::Image, tr("Image"), tr("Add New Image"),
              [this] { arm(Button::Image, ElementKind::Image); });
    addButton(Button::Band, tr("Band"), tr("Add New Band"), [this] { addBand(); });
    addButton(Button::Select, tr("Select"), tr("Select/Move Element"),
              [this] { canvas_->setTool(std::nullopt); });
    addButton(Button::Cut, tr("Cut"), tr("Cut Element to Clipboard"),
              [this] { run([this] { model_.cut(); }); });
    addButton(Button::Copy, tr("Copy"), tr("Copy Element to Clipboard"),
              [this] { run([this] { model_.copy(); }); });
    addButton(Button::Paste, tr("Paste"), tr("Paste Element from Clipboard"),
              [this] { run([this] { model_.paste(); }); });
    addButton(Button::Undo, tr("Undo"), tr("Undo Changes"), [this] { run([this] { model_.undo(); }); });
    addButton(Button::Back, tr("Back"), tr("Send Element to Back"),
              [this] { run([this] { model_.sendToBack(); }); });
    addButton(Button::Front, tr("Front"), tr("Bring Element to Front"),
              [this] { run([this] { model_.bringToFront(); }); });
    addButton(Button::Report, tr("Report"), tr("Report Options"), [this] { reportOptions(); });
    addButton(Button::View, tr("View"), tr("View Options"), [this] { viewOptions(); });
    addButton(Button::ZoomIn, tr("In"), tr("Zoom In"), [this] { run([this] { model_.zoomIn(); }); });
    addButton(Button::ZoomOut, tr("Out"), tr("Zoom Out"), [this] { run([this] { model_.zoomOut(); }); });
    addButton(Button::Close, tr("Close"), tr("Close Editor"), [this] { accept(); });
    // A QActionGroup is exclusive by default, so checking one tool unchecks the others; Select is
    // the starting tool.
    auto* tools = new QActionGroup(this);
    for (const Button b :
         {Button::Label, Button::Data, Button::Memo, Button::Shape, Button::Image, Button::Select}) {
        action(b)->setCheckable(true);
        tools->addAction(action(b));
    }
    action(Button::Select)->setChecked(true);
    action(Button::Cut)->setShortcut(QKeySequence::Cut);
    action(Button::Copy)->setShortcut(QKeySequence::Copy);
    action(Button::Paste)->setShortcut(QKeySequence::Paste);
    action(Button::Undo)->setShortcut(QKeySequence::Undo);
    // The toolbar order follows the Button values, not the order of the addButton calls.
    for (QAction* a : actions_) {
        bar->addAction(a);
    }
}

void TfrmDesigner::addButton(Button button, const QString& text, const QString& hint,
                             std::function<void()> work) {
    auto* a = new QAction(text, this);
    a->setToolTip(hint);
    a->setStatusTip(hint);
    connect(a, &QAction::triggered, this, [this, work = std::move(work)] { guarded(place_.prompter, work); });
    actions_[std::size_t(button)] = a;
}

QAction* TfrmDesigner::action(Button button) const {
    return actions_[std::size_t(button)];
}

QWidget* TfrmDesigner::buildPage() {
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    rulers_[0] = new DesignRuler(Qt::Horizontal, page);
    rulers_[1] = new DesignRuler(Qt::Vertical, page);
    scroll_ = new QScrollArea(page);
    scroll_->setBackgroundRole(QPalette::Dark);
    scroll_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    canvas_ = new DesignCanvas(model_, scroll_);
    scroll_->setWidget(canvas_);
    // The event filter on the viewport lets eventFilter() handle wheel events before the scroll
    // area does.
    scroll_->viewport()->installEventFilter(this);
    grid->addWidget(rulers_[0], 0, 1);
    grid->addWidget(rulers_[1], 1, 0);
    grid->addWidget(scroll_, 1, 1);
    for (QScrollBar* bar : {scroll_->horizontalScrollBar(), scroll_->verticalScrollBar()}) {
        connect(bar, &QScrollBar::valueChanged, this, &TfrmDesigner::placeRulers);
        // The step is set again on every range change, so each wheel notch moves kScrollStep
        // pixels.
        connect(bar, &QScrollBar::rangeChanged, this, [bar] { bar->setSingleStep(kScrollStep); });
    }
    connect(canvas_, &DesignCanvas::edited, this, &TfrmDesigner::showState);
    connect(canvas_, &DesignCanvas::selectionChanged, this, &TfrmDesigner::showState);
    // After an element is dropped, the tool goes back to Select and the properties dialog opens in
    // placed mode.
    connect(canvas_, &DesignCanvas::placed, this, [this](ElementRef ref) {
        action(Button::Select)->setChecked(true);
        editElement(ref, true);
    });
    connect(canvas_, &DesignCanvas::editRequested, this, [this](ElementRef ref) { editElement(ref); });
    connect(canvas_, &DesignCanvas::bandEditRequested, this, &TfrmDesigner::editBand);
    connect(canvas_, &DesignCanvas::noBandThere, this, [this] {
        action(Button::Select)->setChecked(true);
        place_.prompter.information(
            tr("Click inside a band to place the element; the Band button adds one."));
    });
    return page;
}

void TfrmDesigner::buildStatusBar() {
    auto* bar = new QStatusBar(this);
    bar->setSizeGripEnabled(false);
    info_ = new QLabel(bar);
    position_ = new QLabel(bar);
    elements_ = new ElementBox([this] { fillElementBox(); }, bar);
    elements_->setMinimumContentsLength(16);
    elements_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // activated fires only on a user choice; focus returns to the canvas so shortcuts act on the
    // new selection.
    connect(elements_, &QComboBox::activated, this, [this](int i) {
        model_.selectByName(elements_->itemText(i));
        showState();
        canvas_->setFocus();
    });
    bar->addWidget(info_, 1);
    bar->addPermanentWidget(position_);
    bar->addPermanentWidget(elements_);
    layout()->addWidget(bar);
}

void TfrmDesigner::fillElementBox() {
    const QString current = elements_->currentText();
    elements_->clear();
    elements_->addItems(model_.elementNames());
    // Reselects the previous text; if it is gone, findText gives -1 and the box shows nothing.
    elements_->setCurrentIndex(elements_->findText(current));
}

void TfrmDesigner::arm(Button button, ElementKind kind) {
    action(button)->setChecked(true);
    canvas_->setTool(kind);
}

// One edit of the model, then the window shows what it did.
void TfrmDesigner::run(const std::function<void()>& edit) {
    edit();
    showState();
}

void TfrmDesigner::showState() {
    canvas_->refresh();
    const report::Element* e = model_.selectedElement();
    info_->setText(elementInfo());
    position_->setText(positionText());
    // The box may not have been filled yet, so the selected name is added so that it can be shown.
    if (e && elements_->findText(e->name) < 0) {
        elements_->addItem(e->name);
    }
    elements_->setCurrentIndex(e ? elements_->findText(e->name) : -1);
    for (const Button b : {Button::Cut, Button::Copy, Button::Back, Button::Front}) {
        action(b)->setEnabled(e != nullptr);
    }
    // Paste needs something on the clipboard and a selected band to paste into.
    action(Button::Paste)->setEnabled(model_.hasClipboard() && model_.selectedBand());
    action(Button::Undo)->setEnabled(model_.canUndo());
    action(Button::ZoomIn)->setEnabled(model_.zoom() < DesignerModel::kZoomMax);
    action(Button::ZoomOut)->setEnabled(model_.zoom() > DesignerModel::kZoomMin);
    // Zoom may have changed the canvas size, so the rulers are placed again.
    placeRulers();
}

QString TfrmDesigner::elementInfo() const {
    const report::Element* e = model_.selectedElement();
    if (!e) {
        const auto band = model_.selectedBand();
        // With no element selected this shows the selected band's name, or nothing.
        return band ? bandName(model_.report(), *band) : QString();
    }
    // Only the first line is shown; for example, a memo "Pay\nto" shows "Pay".
    const QString text = e->text.section(u'\n', 0, 0);
    return text.isEmpty() ? tr("%1: %2").arg(e->name, kindName(e->kind))
                          : tr("%1: %2 \"%3\"").arg(e->name, kindName(e->kind), text);
}

QString TfrmDesigner::positionText() const {
    const report::Element* e = model_.selectedElement();
    return e ? tr("X: %1 in  Y: %2 in").arg(inches(e->rect.x()), inches(e->rect.y())) : QString();
}

void TfrmDesigner::placeRulers() {
    // The ruler offset is where the canvas's corner sits relative to the ruler's own corner; the
    // length is the canvas size divided by its scale.
    const QPoint page = canvas_->mapTo(this, QPoint(0, 0));
    const QSizeF size = QSizeF(canvas_->size()) / canvas_->scale();
    rulers_[0]->setPlacement(page.x() - rulers_[0]->mapTo(this, QPoint(0, 0)).x(), canvas_->scale(),
                             size.width());
    rulers_[1]->setPlacement(page.y() - rulers_[1]->mapTo(this, QPoint(0, 0)).y(), canvas_->scale(),
                             size.height());
}

void TfrmDesigner::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    placeRulers();
}

// One step of the scroll bar per notch of the wheel, whatever the desktop's setting.
bool TfrmDesigner::eventFilter(QObject* watched, QEvent* event) {
    if (watched == scroll_->viewport() && event->type() == QEvent::Wheel) {
        const QPoint delta = static_cast<QWheelEvent*>(event)->angleDelta();
        const auto notches = [](int d) {
            // A small delta still moves one step: 40 gives 1, 240 gives 2 and -120 gives -1.
            return d == 0 ? 0 : std::abs(d) < kNotch ? (d > 0 ? 1 : -1) : d / kNotch;
        };
        // A vertical delta takes precedence; only a purely horizontal one moves the horizontal
        // bar.
        QScrollBar* bar = delta.y() != 0 ? scroll_->verticalScrollBar() : scroll_->horizontalScrollBar();
        bar->setValue(bar->value() - notches(delta.y() != 0 ? delta.y() : delta.x()) * bar->singleStep());
        // Consuming the event keeps the scroll area from scrolling a second time.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmDesigner::setTemplate(const CheckTemplate& tmpl, const QString& name) {
    model_.load(tmpl);
    setWindowTitle(tr("Check Template Editor - %1").arg(name));
    // The old names belong to the previous template.
    elements_->clear();
    showState();
}

CheckTemplate TfrmDesigner::currentTemplate() const {
    return model_.tmpl();
}

bool TfrmDesigner::changed() const {
    return model_.changed();
}

QStringList TfrmDesigner::fieldsForData() {
    QStringList fields;
    const Dataset* rows = model_.tmpl().data();
    // The query is asked only when there is a lookup and a non-blank SQL; the calculated fields
    // and report values are added either way.
    if (rows && place_.fieldsOf && !rows->sql.trimmed().isEmpty()) {
        guarded(place_.prompter, [&] { fields = place_.fieldsOf(rows->sql); });
    }
    for (const CalculatedField& f : rows ? rows->calculated : std::vector<CalculatedField>{}) {
        fields << f.name;
    }
    // The report's own values, which any field or expression may print.
    return fields << QStringLiteral("PAGENUMBER") << QStringLiteral("COLUMNNUMBER")
                  << QStringLiteral("REPORTTITLE");
}

void TfrmDesigner::editElement(ElementRef ref, bool placed) {
    const report::Element* e = model_.element(ref);
    if (!e) {
        return;
    }
    // Only data fields and expressions need the field list, since only they get a field box.
    const bool fromData = e->kind == ElementKind::DataField || e->kind == ElementKind::Expression;
    ElementDialog dialog(
        *e, fromData ? fieldsForData() : QStringList(), place_.prompter,
        [this, ref](const QString& name) { return model_.nameFree(name, ref); }, this);
    // On Accept, element() replaces the whole element at ref.
    if (dialog.exec() == QDialog::Accepted) {
        model_.replaceElement(ref, dialog.element());
    } else if (placed && fromData) {
        model_.undo(); // a field that names nothing cannot print
    }
    // Also runs on Cancel, so an undo shows at once.
    showState();
}

void TfrmDesigner::editBand(BandRef ref) {
    BandPropertiesDialog dialog(bandName(model_.report(), ref), ref.kind, model_.bandProperties(ref),
                                place_.prompter, this);
    if (dialog.exec() == QDialog::Accepted) {
        model_.setBandProperties(ref, dialog.properties());
    }
    showState();
}

void TfrmDesigner::databaseOptions() {
    DatasetDialog dialog(model_.tmpl().datasets, place_.fieldsOf, place_.prompter, this);
    if (dialog.exec() == QDialog::Accepted) {
        model_.setDatasets(dialog.datasets());
        showState();
    }
}

void TfrmDesigner::addBand() {
    BandDialog dialog(model_.report(), place_.prompter, this);
    if (dialog.exec() == QDialog::Accepted) {
        model_.insertBand(dialog.kind(), dialog.expression());
        showState();
    }
}

void TfrmDesigner::reportOptions() {
    ReportOptionsDialog dialog(model_.report(), place_.prompter, this);
    // The MICR switch is added after construction because it belongs to the template, not the
    // report.
    dialog.addMicrLineSwitch(model_.tmpl().printMicrLine);
    if (dialog.exec() == QDialog::Accepted) {
        model_.setReportOptions(dialog.title(), dialog.page());
        model_.setPrintMicrLine(dialog.micrLineBox()->isChecked());
        showState();
    }
}

void TfrmDesigner::viewOptions() {
    // Grid display is a canvas setting, while snapping is kept in the model.
    ViewOptionsDialog dialog(canvas_->showGrid(), model_.snapToGrid(), this);
    if (dialog.exec() == QDialog::Accepted) {
        canvas_->setShowGrid(dialog.showGrid());
        model_.setSnapToGrid(dialog.snapToGrid());
    }
}

void TfrmDesigner::setClosing(std::function<void(const CheckTemplate&, bool)> closing) {
    closing_ = std::move(closing);
}

void TfrmDesigner::done(int result) {
    // closed_ makes the callback and the size save happen only once, even if done() is called
    // again. Running the callback before QDialog::done keeps the designer on screen while the
    // closing rule asks its questions.
    if (!closed_) {
        closed_ = true;
        if (closing_) {
            guarded(place_.prompter, [this] { closing_(currentTemplate(), changed()); });
        }
        const int dpi = logicalDpiY();
        place_.settings.write(keys::designerWindow.width, width(), dpi);
        place_.settings.write(keys::designerWindow.height, height(), dpi);
    }
    QDialog::done(result);
}

} // namespace tv::checks::ui
