/*
 * TfrmFind reruns the FindQuery on each edit of the search box and each scope change, and shows
 * the hits through FindModel. FindModel holds only positions into the query's rows and renders
 * each cell as text when asked. After each search the dialog selects the first hit. Arrow and page
 * keys typed in the search box move the grid selection, and chosenId reports the register id of
 * the current row. The window size is read from settings, scaled by logical DPI, at construction
 * and written back in done().
 */
#include "register/ui/TfrmFind.h"

#include "ledger/DateText.h"
#include "ledger/SettingsStore.h"
#include "platform/prompt/Guard.h"

#include <QBrush>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace tv::ui {

namespace {

// Column titles in the order text() switches on; columnCount is this array's size, so a new column
// needs an entry here and a case there.
const char* const kTitles[] = {
    QT_TRANSLATE_NOOP("tv::ui::FindModel", "Date"),      QT_TRANSLATE_NOOP("tv::ui::FindModel", "Pay Type"),
    QT_TRANSLATE_NOOP("tv::ui::FindModel", "Check No."), QT_TRANSLATE_NOOP("tv::ui::FindModel", "Payee"),
    QT_TRANSLATE_NOOP("tv::ui::FindModel", "Memo"),      QT_TRANSLATE_NOOP("tv::ui::FindModel", "Income"),
    QT_TRANSLATE_NOOP("tv::ui::FindModel", "Expense"),   QT_TRANSLATE_NOOP("tv::ui::FindModel", "Cleared")};
// Rows moved by PageUp and PageDown while typing in the search box.
constexpr int kPage = 16;

} // namespace

FindModel::FindModel(const FindQuery& query, QObject* parent)
    : QAbstractTableModel(parent), query_(query), dateFormat_(shortDateFormat(locale_)) {}

// The search text is kept trimmed and upper-cased so data() can highlight with a case-insensitive
// substring test. The reset tells the view every row may have changed.
void FindModel::setResults(std::vector<quint32> results, const QString& searched) {
    beginResetModel();
    results_ = std::move(results);
    searched_ = searched.trimmed().toUpper();
    endResetModel();
}

int FindModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(results_.size());
}

int FindModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(std::size(kTitles));
}

// Column 5 shows the amount only for income and column 6 only for an expense, so a row fills
// exactly one of them. Any column past 6 falls to the default, the clear date, which is blank for
// an uncleared row.
QString FindModel::text(const RegisterRow& r, int column) const {
    switch (column) {
    case 0:
        return locale_.toString(r.transDate, dateFormat_);
    case 1:
        return r.payType();
    case 2:
        return r.checkNo ? QString::number(*r.checkNo) : QString();
    case 3:
        return r.payee();
    case 4:
        return r.memo();
    case 5:
        return r.expense ? QString() : r.amount.toCurrency(locale_);
    case 6:
        return r.expense ? r.amount.toCurrency(locale_) : QString();
    default:
        return r.clearDate.isValid() ? locale_.toString(r.clearDate, dateFormat_) : QString();
    }
}

QVariant FindModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    const RegisterRow& r = at(index.row());
    const QString shown = text(r, index.column());
    switch (role) {
    case Qt::DisplayRole:
        return shown;
    case Qt::ForegroundRole:
        // A cell turns blue when its shown text contains the search text in any case, e.g. a
        // search for " gas " matches "Gas Station"; an empty search leaves every cell black.
        return QBrush(!searched_.isEmpty() && shown.toUpper().contains(searched_) ? Qt::blue : Qt::black);
    case Qt::TextAlignmentRole:
        // Right-aligns the check number and the two amount columns.
        return index.column() == 2 || index.column() == 5 || index.column() == 6
                   ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                   : QVariant();
    default:
        return {};
    }
}

QVariant FindModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        // tr here uses the tv::ui::FindModel context the titles were marked with, so headers
        // follow the current language.
        return tr(kTitles[section]);
    }
    return {};
}

TfrmFind::TfrmFind(const FindQuery& query, Prompter& prompter, SettingsStore& settings, const QDate& today,
                   QWidget* parent)
    : QDialog(parent), query_(query), prompter_(prompter), settings_(settings), today_(today), model_(query),
      search_(new QLineEdit(this)), grid_(new QTableView(this)) {
    setWindowTitle(tr("Find"));
    search_->setMaxLength(100);
    // The dialog filters the search box's key presses so the arrow and page keys steer the grid
    // while focus stays in the box.
    search_->installEventFilter(this);
    auto* top = new QHBoxLayout;
    top->addWidget(search_, 1);
    const char* names[] = {QT_TR_NOOP("All"), QT_TR_NOOP("Uncleared"), QT_TR_NOOP("Cleared")};
    for (int i = 0; i < 3; ++i) {
        scopes_[i] = new QRadioButton(tr(names[i]), this);
        top->addWidget(scopes_[i]);
        // Only the button being turned on searches; toggled also fires for the one turning off,
        // which would otherwise run the query a second time.
        connect(scopes_[i], &QRadioButton::toggled, this, [this](bool on) {
            if (on) {
                search();
            }
        });
    }
    grid_->setModel(&model_);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->verticalHeader()->setVisible(false);
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 6);
    grid_->horizontalHeader()->setStretchLastSection(true);
    connect(grid_, &QTableView::doubleClicked, this, &QDialog::accept);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grid_, 1);
    layout->addWidget(buttons);
    const int dpi = logicalDpiY();
    // Width and height are stored relative to DPI, so a size saved on one screen density is read
    // back for this one.
    resize(settings.read(keys::findWindow.width, dpi), settings.read(keys::findWindow.height, dpi));
    connect(search_, &QLineEdit::textChanged, this, &TfrmFind::search);
    scopes_[0]->setChecked(true); // runs the first search
    search_->setFocus();
}

QRadioButton* TfrmFind::scopeButton(FindScope scope) const {
    return scopes_[int(scope)];
}

// Anything other than Uncleared or Cleared being checked counts as All.
FindScope TfrmFind::scope() const {
    return scopes_[1]->isChecked()   ? FindScope::Uncleared
           : scopes_[2]->isChecked() ? FindScope::Cleared
                                     : FindScope::All;
}

// The query gets the raw text, while the model keeps its own trimmed, upper-cased copy for
// highlighting. The work runs inside guarded with the prompter, as TfrmMain's refreshes do.
void TfrmFind::search() {
    guarded(prompter_, [this] {
        model_.setResults(query_.run(search_->text(), scope(), today_), search_->text());
        // Selecting the first hit lets Ok pick the top row without touching the grid; with no hits
        // there is no current row and chosenId is empty.
        if (model_.rowCount() > 0) {
            grid_->selectRow(0);
        }
    });
}

QString TfrmFind::chosenId() const {
    const QModelIndex i = grid_->currentIndex();
    return i.isValid() ? model_.at(i.row()).registerId : QString();
}

// Clamps the moved row to the hits, e.g. 40 hits with row 30 current: PageDown gives min(46, 39) =
// 39. With no current row (-1), Down gives 0 and Up clamps -2 to 0. A handled key is consumed and
// the text cursor is put back at the end; other keys, or keys pressed with no hits, pass through.
bool TfrmFind::eventFilter(QObject* watched, QEvent* event) {
    if (watched == search_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const int step = key == Qt::Key_Up         ? -1
                         : key == Qt::Key_Down     ? 1
                         : key == Qt::Key_PageUp   ? -kPage
                         : key == Qt::Key_PageDown ? kPage
                                                   : 0;
        if (step != 0 && model_.rowCount() > 0) {
            const int row = qBound(0, grid_->currentIndex().row() + step, model_.rowCount() - 1);
            grid_->selectRow(row);
            search_->end(false);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Ok, Cancel, a double click, Escape and the window's close button all end in done, so the size is
// saved whatever the result.
void TfrmFind::done(int result) {
    const int dpi = logicalDpiY();
    settings_.write(keys::findWindow.width, width(), dpi);
    settings_.write(keys::findWindow.height, height(), dpi);
    QDialog::done(result);
}

} // namespace tv::ui
