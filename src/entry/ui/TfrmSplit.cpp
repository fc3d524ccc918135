/*
 * Shows the splits of one register entry in a grid with their total below, and lets the user add,
 * edit, delete and reorder them. Each change calls a database function inside guarded, and reload
 * then rereads every row and selects a split by id. rows_ keeps the rows in model order, so a grid
 * row number maps straight to a split id. runDetail edits one split, either through the editDetail
 * hook when it is set or through a TfrmSplitDetail dialog. The window size is read in the
 * constructor and written back in done.
 */
#include "entry/ui/TfrmSplit.h"

#include "entry/Transaction.h"
#include "entry/ui/TfrmSplitDetail.h"
#include "ledger/SettingsStore.h"
#include "ledger/ui/GridLook.h"
#include "platform/prompt/Guard.h"
#include "platform/prompt/Prompter.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace tv::ui {

namespace {}

// Each header line becomes its own label above the grid.
TfrmSplit::TfrmSplit(db::Database& db, QString registerId, const QStringList& header, Prompter& prompter,
                     SettingsStore& settings, QWidget* parent)
    : QDialog(parent), db_(db), registerId_(std::move(registerId)), prompter_(prompter), settings_(settings),
      grid_(new QTableView(this)), model_(new QStandardItemModel(this)), total_(new QLabel(this)) {
    setWindowTitle(tr("Split"));
    auto* layout = new QVBoxLayout(this);
    for (const QString& line : header) {
        layout->addWidget(new QLabel(line, this));
    }
    model_->setHorizontalHeaderLabels({tr("Category"), tr("Subcategory"), tr("Description 1"),
                                       tr("Description 2"), tr("Description 3"), tr("Amount")});
    grid_->setModel(model_);
    setUpListGrid(grid_, settings);
    grid_->horizontalHeader()->setStretchLastSection(true);
    connect(grid_, &QTableView::doubleClicked, this, &TfrmSplit::editSplit);
    layout->addWidget(grid_, 1);
    total_->setAlignment(Qt::AlignRight);
    layout->addWidget(total_);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    // Each entry holds an untranslated caption, a tooltip or an empty literal, and an action.
    // QT_TR_NOOP only marks the texts, and tr translates them in the loop below.
    const std::tuple<const char*, const char*, std::function<void()>> buttons[] = {
        {QT_TR_NOOP("Add"), "", [this] { addSplit(); }},
        {QT_TR_NOOP("Edit"), "", [this] { editSplit(); }},
        {QT_TR_NOOP("Delete"), "", [this] { deleteSplit(); }},
        {QT_TR_NOOP("Up"), QT_TR_NOOP("Move Split Detail Up"), [this] { moveSplit(-1); }},
        {QT_TR_NOOP("Down"), QT_TR_NOOP("Move Split Detail Down"), [this] { moveSplit(1); }},
        {QT_TR_NOOP("Close"), "", [this] { accept(); }},
    };
    for (const auto& [text, hint, action] : buttons) {
        auto* b = new QPushButton(tr(text), this);
        b->setAutoDefault(false);
        // An empty literal gives no tooltip rather than translating an empty string.
        b->setToolTip(*hint ? tr(hint) : QString());
        connect(b, &QPushButton::clicked, this, action);
        row->addWidget(b);
    }
    layout->addLayout(row);
    const int dpi = logicalDpiY();
    resize(settings.read(keys::splitWindow.width, dpi), settings.read(keys::splitWindow.height, dpi));
    // Shares of the room inside the frame and beside the row header, so the Amount column is never
    // pushed behind a scroll bar; the last column takes what rounding leaves.
    const int weights[] = {20, 20, 20, 15, 15, 10};
    // Room for the columns is the width left after the margins, the frame, the row header and a
    // scroll bar. For example, a width of 800 with margins of 9, a frame of 1, a row header of 30
    // and a scroll bar of 17 leaves 733. Category then gets 146, Description 2 gets 109 and Amount
    // gets 73. qMax keeps each column at least 40 wide.
    const int room = width() - 2 * layout->contentsMargins().left() - 2 * grid_->frameWidth() -
                     grid_->verticalHeader()->sizeHint().width() -
                     grid_->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < 6; ++c) {
        grid_->setColumnWidth(c, qMax(40, room * weights[c] / 100));
    }
    grid_->horizontalHeader()->setStretchLastSection(true);
    reload({});
}

// Rebuilds the grid from the database. If the keep id is found, that row is selected. Otherwise
// the first row is selected, and an empty list selects nothing.
void TfrmSplit::reload(const QString& keep) {
    rows_ = listSplits(db_, registerId_);
    model_->removeRows(0, model_->rowCount());
    int select = rows_.empty() ? -1 : 0;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const SplitRow& s = rows_[i];
        // A split with no amount is shown as a zero amount.
        auto* amount = new QStandardItem(s.amount.value_or(Money()).toCurrency(QLocale()));
        amount->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        model_->appendRow({new QStandardItem(s.category), new QStandardItem(s.subcategory),
                           new QStandardItem(s.description1), new QStandardItem(s.description2),
                           new QStandardItem(s.description3), amount});
        if (s.splitId == keep) {
            select = int(i);
        }
    }
    if (select >= 0) {
        grid_->selectRow(select);
    }
    // The total is asked of the database rather than added up from rows_.
    total_->setText(splitTotal(db_, registerId_).value_or(Money()).toCurrency(QLocale()));
}

// Returns an empty id when there is no current cell or its row lies past rows_.
QString TfrmSplit::currentSplitId() const {
    const QModelIndex i = grid_->currentIndex();
    return i.isValid() && std::size_t(i.row()) < rows_.size() ? rows_[std::size_t(i.row())].splitId
                                                              : QString();
}

int TfrmSplit::rowCount() const {
    return model_->rowCount();
}

QString TfrmSplit::totalText() const {
    return total_->text();
}

// Repeats edit then store. Cancel returns false, and a successful store returns true. If the store
// fails, the dialog opens again with split still holding what was typed.
bool TfrmSplit::runDetail(SplitRow& split, const std::function<void(const SplitRow&)>& store) {
    // A write that fails opens the dialog again with what the user typed.
    for (;;) {
        if (editDetail) {
            if (!editDetail(split)) {
                return false;
            }
        } else {
            TfrmSplitDetail dialog(db_, split, prompter_, settings_, this);
            dialog.openList = openList;
            if (dialog.exec() != QDialog::Accepted) {
                return false;
            }
            split = dialog.split();
        }
        if (guarded(prompter_, [&] { store(split); })) {
            return true;
        }
        if (editDetail) {
            return false; // a scripted dialog would answer the same again
        }
    }
}

// Starts from an empty split tied to this entry. tv::addSplit returns the new id, and reload uses
// it to select the new row.
void TfrmSplit::addSplit() {
    SplitRow split;
    split.registerId = registerId_;
    QString added;
    if (runDetail(split, [&](const SplitRow& s) { added = tv::addSplit(db_, s); })) {
        guarded(prompter_, [&] { reload(added); });
    }
}

// If no split is current or none loads, nothing happens. A failed load or update is reported
// through the outer guard.
void TfrmSplit::editSplit() {
    guarded(prompter_, [this] {
        auto split = loadSplit(db_, currentSplitId());
        if (split && runDetail(*split, [this](const SplitRow& s) { updateSplit(db_, s); })) {
            reload(split->splitId);
        }
    });
}

void TfrmSplit::deleteSplit() {
    const QString id = currentSplitId();
    if (id.isEmpty()) {
        return;
    }
    guarded(prompter_, [&] {
        // The grid is rebuilt only when the delete reports true.
        if (tv::deleteSplit(db_, id, prompter_)) {
            reload({});
        }
    });
}

// Exchanges the current split with the one step rows away. At an edge the target row lies outside
// rows_, so the split is exchanged with itself. For example, row 0 with step -1 gives row -1.
void TfrmSplit::moveSplit(int step) {
    const QString id = currentSplitId();
    if (id.isEmpty()) {
        return;
    }
    const int row = grid_->currentIndex().row() + step;
    const QString neighbour =
        row >= 0 && std::size_t(row) < rows_.size() ? rows_[std::size_t(row)].splitId : id;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString moved = id;
    // moved stays the current id if the exchange fails. reload runs under its own guard, so the
    // grid is still refreshed.
    guarded(prompter_, [&] { moved = exchangeSplits(db_, id, neighbour); });
    QApplication::restoreOverrideCursor();
    guarded(prompter_, [&] { reload(moved); });
}

// Return and Enter close the dialog through accept, whatever has focus.
void TfrmSplit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The size is saved on every close, including Cancel and Escape.
void TfrmSplit::done(int result) {
    const int dpi = logicalDpiY();
    settings_.write(keys::splitWindow.width, width(), dpi);
    settings_.write(keys::splitWindow.height, height(), dpi);
    QDialog::done(result);
}

} // namespace tv::ui
