/*
 * Shows one file's due transactions in a grid filtered by three radio views. The user ticks rows
 * by clicking column 0, by Ctrl-clicking any cell, or through the popup and shortcut actions. Each
 * change goes to the DueReview first, then reload rebuilds the lines from it and keeps the cursor
 * on the same key. Closing by any path runs done, which stores the window settings and asks the
 * review to close, recording the entered transactions; the dialog ends only after a successful
 * close.
 */
#include "schedule/ui/TfrmDue.h"

#include "ledger/Clock.h"
#include "ledger/SettingsStore.h"
#include "platform/prompt/Guard.h"
#include "schedule/ScheduleGridModel.h"
#include "schedule/ui/ScheduleGrid.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace tv::ui {

namespace {

constexpr int kAmountColumn = 7;

} // namespace

// review_ is built from context_.scope. This works because context_ is declared, and so moved in,
// before review_.
TfrmDue::TfrmDue(db::Database& db, Context context, Prompter& prompter, SettingsStore& settings,
                 const Clock& clock, QWidget* parent)
    : QDialog(parent), db_(db), context_(std::move(context)), prompter_(prompter), settings_(settings),
      clock_(clock), review_(std::make_unique<DueReview>(db, context_.scope)),
      model_(new ScheduleGridModel(dueTitles(), {kAmountColumn}, this)), grid_(new QTableView(this)) {
    setObjectName(QStringLiteral("frmDue"));
    setWindowTitle(tr("Due Transactions in file: %1").arg(context_.fileName));
    setUpScheduleGrid(grid_, model_, settings);
    // Clicks reach this filter before the view does, so ticking can be handled here instead of by
    // the view's own selection.
    grid_->viewport()->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_, 1);
    auto* row = new QHBoxLayout;
    row->addWidget(buildViews());
    row->addStretch(1);
    auto* close = new QPushButton(tr("Close"), this);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    row->addWidget(close);
    layout->addLayout(row);
    buildPopup();
    const int dpi = logicalDpiY();
    // Sizes are read per dpi and written back the same way in storeSettings.
    resize(settings.read(keys::dueWindow.width, dpi), settings.read(keys::dueWindow.height, dpi));
    reload();
}

TfrmDue::~TfrmDue() = default;

QWidget* TfrmDue::buildViews() {
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    const char* const names[] = {QT_TR_NOOP("Unreviewed"), QT_TR_NOOP("Reviewed"), QT_TR_NOOP("All")};
    for (int i = 0; i < 3; ++i) {
        views_[i] = new QRadioButton(tr(names[i]), box);
        row->addWidget(views_[i]);
        // toggled also fires for the button being turned off. Only the button turned on reloads,
        // so one switch of view reloads once.
        connect(views_[i], &QRadioButton::toggled, this, [this](bool on) {
            if (on) {
                guarded(prompter_, [this] { reload(); });
            }
        });
    }
    // Blocked so that this first check does not reload before the constructor's own reload call.
    QSignalBlocker block(views_[0]);
    views_[0]->setChecked(true);
    return box;
}

void TfrmDue::buildPopup() {
    auto* all = new QAction(tr("Select All"), this);
    all->setShortcut(Qt::CTRL | Qt::Key_A);
    connect(all, &QAction::triggered, this, [this] { selectAll(true); });
    auto* none = new QAction(tr("Unselect All"), this);
    none->setShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_A);
    connect(none, &QAction::triggered, this, [this] { selectAll(false); });
    auto* remove = new QAction(tr("Delete Selected"), this);
    remove->setShortcut(Qt::Key_Delete);
    connect(remove, &QAction::triggered, this, &TfrmDue::deleteSelected);
    for (QAction* a : {all, none, remove}) {
        // The window context makes the shortcuts work wherever focus is in the dialog. Adding the
        // actions to the dialog puts them in actions() for the popup.
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
    }
    grid_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grid_, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        QMenu menu(this);
        menu.addActions(actions());
        menu.exec(grid_->viewport()->mapToGlobal(p));
    });
}

DueView TfrmDue::view() const {
    if (views_[1]->isChecked()) {
        return DueView::Reviewed;
    }
    return views_[2]->isChecked() ? DueView::All : DueView::Unreviewed;
}

void TfrmDue::setView(DueView view) {
    // The buttons are indexed by the enum's value, which must follow the order view() reads.
    // Checking a button that is already checked emits nothing, so no reload happens.
    views_[static_cast<int>(view)]->setChecked(true);
}

QString TfrmDue::currentId() const {
    const QModelIndex i = grid_->currentIndex();
    return i.isValid() ? model_->lineAt(i.row()).id : QString();
}

void TfrmDue::reload() {
    const QString keep = currentId();
    // With no current cell, the column falls back to 0. A key that is no longer listed puts the
    // cursor on the first row.
    const int column = qMax(0, grid_->currentIndex().column());
    model_->setLines(dueLines(review_->rows(view())));
    if (model_->rowCount() > 0) {
        const int row = model_->rowOf(keep);
        grid_->setCurrentIndex(model_->index(row >= 0 ? row : 0, column));
    }
}

void TfrmDue::toggle(int row) {
    if (row < 0 || row >= model_->rowCount()) {
        return;
    }
    const GridLine& line = model_->lineAt(row);
    // The key is copied because reload replaces the lines and would leave line dangling. A line
    // without a tick counts as unticked.
    const QString id = line.id;
    const bool on = !line.tick.value_or(false);
    guarded(prompter_, [&] {
        review_->setSelected(id, on);
        reload();
    });
}

void TfrmDue::selectAll(bool on) {
    guarded(prompter_, [&] {
        review_->setAllSelected(view(), on);
        reload();
    });
}

void TfrmDue::deleteSelected() {
    guarded(prompter_, [&] {
        // The grid is rebuilt only when deleteSelected returns true.
        if (review_->deleteSelected(view(), prompter_)) {
            reload();
        }
    });
}

bool TfrmDue::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QModelIndex index = grid_->indexAt(mouse->position().toPoint());
        if (mouse->button() == Qt::LeftButton && index.isValid()) {
            const bool ctrl = mouse->modifiers() & Qt::ControlModifier;
            // Plain clicks outside column 0 pass on to the view and only move the cursor.
            if (ctrl || index.column() == 0) {
                grid_->setCurrentIndex(index);
                toggle(index.row());
                // A Ctrl click would otherwise also unselect the row.
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmDue::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Return and Enter close the dialog, which enters the ticked rows through done.
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TfrmDue::storeSettings() {
    const int dpi = logicalDpiY();
    settings_.write(keys::dueWindow.width, width(), dpi);
    settings_.write(keys::dueWindow.height, height(), dpi);
    // Both fonts are stored with the grid's text colour.
    const QColor text = grid_->palette().color(QPalette::Text);
    settings_.write(keys::dueGridFont, SettingFont::fromQFont(grid_->font(), text), dpi);
    settings_.write(keys::dueGridTitleFont, SettingFont::fromQFont(grid_->horizontalHeader()->font(), text),
                    dpi);
}

void TfrmDue::done(int result) {
    // closed_ lets a repeated done skip the closing pass. Settings are stored on every attempt,
    // even one whose close then fails.
    if (!closed_) {
        storeSettings();
        // A close that fails keeps the window and the ticks, for another try.
        if (!guarded(prompter_,
                     [this] { entered_ = review_->close(clock_.today(), context_.checkNoDate); })) {
            return;
        }
        closed_ = true;
        // The review is released only after its close has succeeded.
        review_.reset();
    }
    QDialog::done(result);
}

} // namespace tv::ui
