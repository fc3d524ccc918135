#include "platform/report/ui/TfrmPreview.h"

#include "platform/prompt/Guard.h"
#include "platform/prompt/Prompter.h"
#include "platform/report/Render.h"
#include "platform/report/ui/PrepareProgress.h"
#include "platform/report/ui/PreviewPrint.h"
#include "platform/report/ui/PrintJob.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QProgressDialog>
#include <QScrollArea>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace tv::report::ui {

namespace {

constexpr int kZoomStep = 20;
constexpr int kZoomMin = 20;
constexpr int kZoomMax = 500;

bool zoomAllowed(int zoom) {
    return zoom >= kZoomMin && zoom <= kZoomMax;
}

QString extensionOf(ExportFormat format) {
    static const char* const names[] = {"rtf", "txt", "svg", "htm", "csv", "xml", "pdf", "xlsx"};
    return QLatin1String(names[int(format) - 1]);
}

// Page-by-page work with a progress window that appears after half a second and can stop it.
template <class Work> void withPageProgress(QWidget* parent, const QString& text, Work work) {
    QProgressDialog progress(text, TfrmPreview::tr("Cancel"), 0, 1, parent);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    progress.setAutoReset(false);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        work([&progress](int page, int pageCount) {
            progress.setMaximum(pageCount);
            progress.setValue(page - 1);
            return !progress.wasCanceled();
        });
    } catch (const WriteCancelled&) {
        // Stopped by the user: nothing to tell.
    } catch (...) {
        QGuiApplication::restoreOverrideCursor();
        throw;
    }
    QGuiApplication::restoreOverrideCursor();
}

} // namespace

bool askWithPrintDialog(QPrinter& printer, int pageCount, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    dialog.setOptions(QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintToFile |
                      QAbstractPrintDialog::PrintCollateCopies);
    dialog.setMinMax(1, std::max(1, pageCount));
    dialog.setFromTo(1, std::max(1, pageCount));
    dialog.setPrintRange(QAbstractPrintDialog::AllPages);
    return dialog.exec() == QDialog::Accepted;
}

TfrmPreview::TfrmPreview(PreviewPlace place, QWidget* parent) : QDialog(parent), place_(std::move(place)) {
    if (!place_.render) {
        place_.render = renderPage;
    }
    setWindowTitle(tr("Tessavorn - Print Preview"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildToolBar();
    scroll_ = new QScrollArea(this);
    scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scroll_->setBackgroundRole(QPalette::Dark);
    view_ = new PreviewPage(place_.render, scroll_);
    scroll_->setWidget(view_);
    layout->addWidget(scroll_, 1);

    const PreviewGeometry g = place_.loadGeometry ? place_.loadGeometry() : PreviewGeometry{};
    zoom_ = zoomAllowed(g.zoom) ? g.zoom : PreviewGeometry{}.zoom;
    setMinimumWidth(layout->itemAt(0)->widget()->sizeHint().width());
    resize(std::max(g.width, minimumWidth()), g.height);
    prepareTimer_ = new QTimer(this);
    prepareTimer_->setInterval(0);
    connect(prepareTimer_, &QTimer::timeout, this, &TfrmPreview::prepareMore);
    showState();
}

TfrmPreview::~TfrmPreview() = default;

void TfrmPreview::buildToolBar() {
    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    layout()->addWidget(bar);
    actions_.resize(9);
    addButton(Button::Prior, tr("Prior"), tr("Previous"), &TfrmPreview::prior);
    addButton(Button::Next, tr("Next"), tr("Next"), &TfrmPreview::next);
    addButton(Button::First, tr("First"), tr("First"), &TfrmPreview::first);
    addButton(Button::Last, tr("Last"), tr("Last"), &TfrmPreview::last);
    addButton(Button::ZoomIn, tr("In"), tr("Zoom In"), &TfrmPreview::zoomIn);
    addButton(Button::ZoomOut, tr("Out"), tr("Zoom Out"), &TfrmPreview::zoomOut);
    addButton(Button::Print, tr("Print"), tr("Print"), &TfrmPreview::print);
    addButton(Button::Export, tr("Export"), tr("Export"), &TfrmPreview::exportReport);
    addButton(Button::Close, tr("Close"), tr("Close Preview"), nullptr);
    connect(action(Button::Close), &QAction::triggered, this, &QDialog::close);
    for (const Button b :
         {Button::Prior, Button::Next, Button::First, Button::Last, Button::ZoomIn, Button::ZoomOut}) {
        bar->addAction(action(b));
    }
    zoomLabel_ = new QLabel(bar);
    bar->addWidget(zoomLabel_);
    bar->addSeparator();
    pageLabel_ = new QLabel(bar);
    bar->addWidget(pageLabel_);
    progress_ = new QProgressBar(bar);
    progress_->setFormat(tr("Preparing %p%"));
    progress_->setMaximumWidth(160);
    progressAction_ = bar->addWidget(progress_);
    progressAction_->setVisible(false);
    bar->addSeparator();
    for (const Button b : {Button::Print, Button::Export, Button::Close}) {
        bar->addAction(action(b));
    }
}

void TfrmPreview::addButton(Button button, const QString& text, const QString& hint,
                            void (TfrmPreview::*slot)()) {
    auto* a = new QAction(text, this);
    a->setToolTip(hint);
    a->setStatusTip(hint);
    if (slot) {
        connect(a, &QAction::triggered, this, slot);
    }
    actions_[std::size_t(button)] = a;
}

QAction* TfrmPreview::action(Button button) const {
    return actions_[std::size_t(button)];
}

int TfrmPreview::pageCount() const {
    return doc_ ? int(doc_->pages.size()) : preparation_ ? preparation_->pagesReady() : 0;
}

QString TfrmPreview::pageText() const {
    return pageLabel_->text();
}

QString TfrmPreview::zoomText() const {
    return zoomLabel_->text();
}

void TfrmPreview::setDocument(std::shared_ptr<const Document> doc) {
    preparation_.reset();
    prepareTimer_->stop();
    doc_ = std::move(doc);
    page_ = 0;
    goTo(1);
}

void TfrmPreview::setPreparation(std::unique_ptr<Preparation> preparation) {
    if (preparation->finished()) {
        setDocument(std::make_shared<const Document>(preparation->take()));
        return;
    }
    doc_.reset();
    preparation_ = std::move(preparation);
    prepareTimer_->start();
    page_ = 0;
    goTo(1);
}

void TfrmPreview::prepareMore() {
    const int before = pageCount();
    bool finished = false;
    if (!guarded(place_.prompter, [&] { finished = preparation_->advance(kPrepareSlice); })) {
        dropPreparation();
    } else if (finished) {
        takePrepared();
    } else if (page_ == 0 && pageCount() > 0) {
        goTo(1);
    } else if (pageCount() != before) {
        showControls();
    }
}

// A report that cannot be laid out further is not shown half.
void TfrmPreview::dropPreparation() {
    prepareTimer_->stop();
    preparation_.reset();
    page_ = 0;
    showState();
}

void TfrmPreview::takePrepared() {
    prepareTimer_->stop();
    doc_ = std::make_shared<const Document>(preparation_->take());
    preparation_.reset();
    goTo(std::max(page_, 1));
}

// Waits for the rest of the report; false when the user cancelled.
bool TfrmPreview::whole() {
    if (!preparation_) {
        return true;
    }
    prepareTimer_->stop();
    bool done = false;
    if (!guarded(place_.prompter, [&] { done = prepareWithProgress(*preparation_, this, {}); })) {
        dropPreparation();
        return false;
    }
    if (!done) {
        prepareTimer_->start();
        return false;
    }
    takePrepared();
    return true;
}

void TfrmPreview::first() {
    goTo(1);
}

void TfrmPreview::last() {
    if (whole()) {
        goTo(pageCount());
    }
}

void TfrmPreview::prior() {
    goTo(page_ - 1);
}

void TfrmPreview::next() {
    goTo(page_ + 1);
}

void TfrmPreview::goTo(int page) {
    if (closing_) {
        return;
    }
    if (page >= 1 && page <= pageCount()) {
        page_ = page;
    }
    showState();
}

void TfrmPreview::zoomIn() {
    setZoom(zoom_ + kZoomStep);
}

void TfrmPreview::zoomOut() {
    setZoom(zoom_ - kZoomStep);
}

void TfrmPreview::setZoom(int zoom) {
    if (closing_ || !zoomAllowed(zoom)) {
        return;
    }
    zoom_ = zoom;
    showState();
}

void TfrmPreview::showState() {
    showControls();
    int index = page_ - 1;
    const Document* doc = shownDocument(index);
    view_->showPage(doc, index, zoom_);
}

// While the report is prepared the page on show is a copy whose page count is not known yet.
const Document* TfrmPreview::shownDocument(int& index) {
    if (doc_ || !preparation_ || index < 0 || index >= pageCount()) {
        return doc_.get();
    }
    const Document& growing = preparation_->document();
    partial_ = Document{growing.title, growing.pageSize, {growing.pages[std::size_t(index)]}};
    for (BandPrint& band : partial_.pages.front().bands) {
        for (Item& item : band.items) {
            if (auto* t = std::get_if<TextItem>(&item)) {
                t->text.replace(kPageCountMark, QStringLiteral("..."));
            }
        }
    }
    index = 0;
    return &partial_;
}

void TfrmPreview::showControls() {
    action(Button::Prior)->setEnabled(page_ > 1);
    action(Button::Next)->setEnabled(page_ < pageCount());
    action(Button::Last)->setEnabled(preparing() || page_ < pageCount());
    action(Button::ZoomIn)->setEnabled(zoomAllowed(zoom_ + kZoomStep));
    action(Button::ZoomOut)->setEnabled(zoomAllowed(zoom_ - kZoomStep));
    action(Button::Print)->setEnabled(pageCount() > 0);
    action(Button::Export)->setEnabled(doc_ != nullptr || preparing());
    pageLabel_->setText(tr("%1 of %2").arg(page_).arg(pageCount()));
    zoomLabel_->setText(tr("%1%").arg(zoom_));
    progressAction_->setVisible(preparing());
    if (preparing()) {
        const qint64 total = preparation_->rowCount();
        progress_->setRange(0, total > 0 ? 1000 : 0);
        progress_->setValue(total > 0 ? int(preparation_->rowsDone() * 1000 / total) : 0);
    }
}

void TfrmPreview::print() {
    if (!whole() || !doc_ || pageCount() == 0) {
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer, *doc_);
    if (!place_.askPrint(printer, pageCount(), this)) {
        return;
    }
    printTo(printer);
}

void TfrmPreview::printTo(QPrinter& printer) {
    guarded(place_.prompter, [&] {
        withPageProgress(this, tr("Printing the report..."), [&](const PageProgress& progress) {
            const PrintJobWatch job(printer);
            if (!printPages(printer, *doc_, place_.render, progress)) {
                throw ExportError(tr("The report could not be sent to the printer."));
            }
            // Only a job the print system printed, or keeps in its queue, counts as printed.
            const int pages = pageCount();
            const JobOutcome outcome = job.wait([&] { return !progress || progress(pages, pages); });
            if (outcome.failed) {
                throw ExportError(tr("The printer did not print the report. %1").arg(outcome.reason));
            }
            printed_ = true;
        });
    });
}

std::optional<QString> TfrmPreview::exportPath(ExportFormat& format) {
    // One name for each format, in ExportFormat order: the format is the place of the name chosen.
    const auto choice = place_.prompter.saveFileFiltered(
        tr("Save Report"), QString(),
        tr("RTF File (*.RTF);;Text File (*.TXT);;SVG File (*.SVG);;HTML File (*.HTM);;"
           "Comma Separated File (*.CSV);;XML File (*.XML);;Adobe Document (*.PDF);;Excel File (*.XLSX)"),
        int(ExportFormat::Pdf));
    if (!choice) {
        return std::nullopt;
    }
    format = ExportFormat(std::clamp(choice->filterIndex, int(ExportFormat::Rtf), int(ExportFormat::Xlsx)));
    QString path = choice->path;
    if (QFileInfo(path).suffix().isEmpty()) {
        path += u'.' + extensionOf(format);
        // The dialog asked only about the name as typed.
        if (QFileInfo::exists(path) &&
            !place_.prompter.confirm(tr("%1 already exists.\nDo you want to replace it?").arg(path))) {
            return std::nullopt;
        }
    }
    return path;
}

void TfrmPreview::exportReport() {
    if (!whole() || !doc_) {
        return;
    }
    ExportFormat format = ExportFormat::Pdf;
    const auto path = exportPath(format);
    if (path) {
        guarded(place_.prompter, [&] {
            withPageProgress(this, tr("Exporting the report..."), [&](const PageProgress& progress) {
                exportDocument(format, *doc_, *path, place_.writePdf, progress);
            });
        });
    }
}

void TfrmPreview::storeGeometry() {
    if (place_.storeGeometry) {
        place_.storeGeometry({width(), height(), zoom_});
    }
}

void TfrmPreview::closeEvent(QCloseEvent* event) {
    prepareTimer_->stop();
    if (!closing_) {
        closing_ = true;
        storeGeometry();
    }
    QDialog::closeEvent(event);
}

void TfrmPreview::done(int result) {
    prepareTimer_->stop();
    if (!closing_) {
        closing_ = true;
        storeGeometry();
    }
    QDialog::done(result);
}

} // namespace tv::report::ui
