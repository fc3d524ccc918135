/*
 * Runs the import wizard as a two-page dialog. The start page picks a file through the session's
 * browse. Next reads the file into the session's staging table, with a progress window and a wait
 * cursor, and then shows the staged rows in a grid through ImportModel. Back returns to the start
 * page, and Finish has the session add the ticked rows before the dialog is accepted. The dialog's
 * size is saved to the settings and the staging table is dropped in done(), which every way of
 * closing the dialog passes through.
 */
#include "interchange/ui/TfrmImport.h"

#include "interchange/ImportModel.h"
#include "ledger/SettingsStore.h"
#include "ledger/ui/GridLook.h"
#include "platform/prompt/Guard.h"
#include "platform/prompt/Prompter.h"
#include "platform/ui/TfrmProgress.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace tv::ui {

namespace {

// Shows the wait cursor while reading runs on this thread.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { release(); }
    // Safe to call more than once; only the first call restores the cursor, which keeps the
    // override cursor's stack balanced when the destructor runs later.
    void release() {
        if (held_) {
            held_ = false;
            QApplication::restoreOverrideCursor();
        }
    }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    bool held_ = true;
};

} // namespace

// place_ is a copy taken before place is moved into session_. model_ reads session_.staging(), so
// session_ must already be built.
TfrmImport::TfrmImport(ImportPlace place, QWidget* parent)
    : QDialog(parent), place_(place), session_(std::move(place)),
      model_(new ImportModel(session_.staging(), this)), pages_(new QStackedWidget(this)) {
    setWindowTitle(tr("Import Wizard"));
    pages_->addWidget(buildStartPage());
    pages_->addWidget(buildSelectionPage());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    back_ = new QPushButton(tr("&Back"), this);
    next_ = new QPushButton(tr("&Next"), this);
    finish_ = new QPushButton(tr("Finish"), this);
    cancel_ = new QPushButton(tr("&Cancel"), this);
    for (QPushButton* b : {back_, next_, finish_, cancel_}) {
        // None of the buttons becomes the default when it gets focus.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);
    connect(back_, &QPushButton::clicked, this, &TfrmImport::back);
    connect(next_, &QPushButton::clicked, this, &TfrmImport::next);
    connect(finish_, &QPushButton::clicked, this, &TfrmImport::finish);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    const int dpi = logicalDpiY();
    // The size is read with the logical DPI passed in, as done() writes it.
    resize(place_.settings.read(keys::importWindow.width, dpi),
           place_.settings.read(keys::importWindow.height, dpi));
    showPage(0);
}

TfrmImport::~TfrmImport() = default;

QWidget* TfrmImport::buildStartPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(tr("Click Browse to locate the file you want to import."), page));
    auto* row = new QHBoxLayout;
    auto* browseButton = new QPushButton(tr("B&rowse"), page);
    browseButton->setAutoDefault(false);
    connect(browseButton, &QPushButton::clicked, this, &TfrmImport::browse);
    pathLabel_ = new QLabel(page);
    pathLabel_->setMinimumWidth(100);
    row->addWidget(browseButton);
    row->addWidget(pathLabel_, 1);
    layout->addLayout(row);
    layout->addStretch(1);
    return page;
}

QWidget* TfrmImport::buildSelectionPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(
        new QLabel(tr("Select Transactions and click Finish to add them to your register"), page));
    notes_ = new QLabel(page);
    notes_->setWordWrap(true);
    // Plain text, so text quoted from the file is never taken as markup.
    notes_->setTextFormat(Qt::PlainText);
    notes_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(notes_);
    grid_ = new QTableView(page);
    grid_->setModel(model_);
    setUpListGrid(grid_, place_.settings);
    centreCheckMarks(grid_);
    // The filter on the viewport catches Ctrl-clicks before the grid handles them.
    grid_->viewport()->installEventFilter(this);
    layout->addWidget(grid_, 1);
    auto* all = new QAction(tr("Select All"), page);
    all->setShortcut(Qt::CTRL | Qt::Key_A);
    auto* none = new QAction(tr("Unselect All"), page);
    none->setShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_A);
    for (QAction* a : {all, none}) {
        // The shortcuts work only while focus is inside the selection page.
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        page->addAction(a);
    }
    connect(all, &QAction::triggered, this, [this] { selectAll(true); });
    connect(none, &QAction::triggered, this, [this] { selectAll(false); });
    page->setContextMenuPolicy(Qt::ActionsContextMenu);
    grid_->setContextMenuPolicy(Qt::ActionsContextMenu);
    grid_->addActions({all, none});
    return page;
}

// Matches the full text, ampersand included (for example "&Next"), and gives nullptr when no
// button has that text.
QPushButton* TfrmImport::button(const QString& text) const {
    for (QPushButton* b : {back_, next_, finish_, cancel_}) {
        if (b->text() == text) {
            return b;
        }
    }
    return nullptr;
}

QString TfrmImport::notes() const {
    // Checks visibility against the page, so the answer does not depend on whether the dialog
    // itself is on screen.
    return notes_->isVisibleTo(notes_->parentWidget()) ? notes_->text() : QString();
}

bool TfrmImport::onSelectionPage() const {
    return pages_->currentIndex() == 1;
}

void TfrmImport::showPage(int page) {
    pages_->setCurrentIndex(page);
    // Back and Finish show only on the selection page and Next only on the start page; Cancel
    // always shows.
    back_->setVisible(page == 1);
    finish_->setVisible(page == 1);
    next_->setVisible(page == 0);
}

void TfrmImport::setPath(const QString& path) {
    path_ = path;
    showPath();
}

void TfrmImport::showPath() {
    // Elided in the middle to the label's current width, which is why resizeEvent calls this
    // again. The tooltip keeps the full path.
    pathLabel_->setText(pathLabel_->fontMetrics().elidedText(path_, Qt::ElideMiddle, pathLabel_->width()));
    pathLabel_->setToolTip(path_);
}

void TfrmImport::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    showPath();
}

void TfrmImport::browse() {
    guarded(place_.prompter, [this] {
        // The path changes only when browse returns one.
        if (const auto chosen = session_.browse()) {
            setPath(*chosen);
        }
    });
}

void TfrmImport::next() {
    guarded(place_.prompter, [this] {
        TfrmProgress progress(this, tr("Import"));
        progress.show();
        bool read = false;
        {
            WaitCursor wait;
            // If session_.read calls this callback, it hides the progress window and restores the
            // normal cursor. The release then makes the WaitCursor's destructor do nothing.
            read = session_.read(path_, progress, [&] {
                progress.hide();
                wait.release();
            });
        }
        progress.hide();
        if (!read) {
            return;
        }
        const QStringList notes = session_.readingNotes();
        notes_->setText(notes.join(QLatin1Char('\n')));
        notes_->setVisible(!notes.isEmpty());
        // The model is reloaded and the columns fitted before the page shows. showEveryColumn
        // needs the selection page current, because it activates that page's layout to measure the
        // grid.
        model_->reload();
        fitColumns();
        showPage(1);
        showEveryColumn();
        // An empty staging leaves no current cell.
        if (model_->rowCount() > 0) {
            grid_->setCurrentIndex(model_->index(0, 0));
        }
        grid_->setFocus();
    });
}

void TfrmImport::back() {
    showPage(0);
}

void TfrmImport::finish() {
    // The dialog is accepted only when guarded returns true; otherwise it stays open on the
    // selection page.
    const bool done = guarded(place_.prompter, [this] {
        TfrmProgress progress(this, tr("Import"));
        progress.show();
        session_.finish(progress);
    });
    if (done) {
        accept();
    }
}

void TfrmImport::selectAll(bool selected) {
    guarded(place_.prompter, [&] {
        const QModelIndex current = grid_->currentIndex();
        model_->setAllSelected(selected);
        // Puts the current cell back in case setting every tick moved it.
        grid_->setCurrentIndex(current);
    });
}

void TfrmImport::fitColumns() {
    // Room for the layout's characters, and for the title and the values the rows in view show.
    const QFontMetrics metrics = grid_->fontMetrics();
    for (int c = 0; c < model_->columnCount(); ++c) {
        const int chars = model_->layout().widthChars(model_->columnAt(c));
        grid_->resizeColumnToContents(c);
        // For example, a width of 9 characters gives the width of "000000000" plus 8 pixels,
        // unless the fitted contents are already wider.
        grid_->setColumnWidth(c, std::max(metrics.horizontalAdvance(QString(chars, QLatin1Char('0'))) + 8,
                                          grid_->columnWidth(c)));
    }
}

void TfrmImport::showEveryColumn() {
    // Wider, up to the screen's width, until the grid needs no sideways scrolling.
    layout()->activate();
    // Activating both layouts first makes grid_->width() current before it is compared.
    pages_->currentWidget()->layout()->activate();
    int wanted = 2 * grid_->frameWidth() + grid_->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < model_->columnCount(); ++c) {
        wanted += grid_->columnWidth(c);
    }
    const int extra = wanted - grid_->width();
    if (extra > 0) {
        // With no screen known, the limit is exactly the width wanted, so the dialog grows by the
        // whole shortfall.
        const int room = screen() ? screen()->availableGeometry().width() : width() + extra;
        resize(std::min(width() + extra, room), height());
    }
}

bool TfrmImport::eventFilter(QObject* watched, QEvent* event) {
    // A click with Ctrl held ticks or unticks the row clicked.
    if (grid_ && watched == grid_->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && mouse->modifiers().testFlag(Qt::ControlModifier)) {
            const QModelIndex at = grid_->indexAt(mouse->position().toPoint());
            if (at.isValid()) {
                grid_->setCurrentIndex(at);
                guarded(place_.prompter, [&] { model_->toggle(at.row()); });
            }
            // A Ctrl-press is consumed even when it misses a row, so it never reaches the grid.
            return true;
        }
    }
    // The press has ticked the row; its release must not reach the tick box as a second click.
    if (grid_ && watched == grid_->viewport() && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->modifiers().testFlag(Qt::ControlModifier)) {
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmImport::done(int result) {
    const int dpi = logicalDpiY();
    place_.settings.write(keys::importWindow.width, width(), dpi);
    place_.settings.write(keys::importWindow.height, height(), dpi);
    // Both accept and reject pass through here, so the staging table is dropped whichever way the
    // wizard closes.
    session_.staging().drop();
    QDialog::done(result);
}

} // namespace tv::ui
