/*
 * Shows one user's reoccurring transaction templates in a sortable grid and sends Add, Edit and
 * Delete to a TfrmReoccur dialog driven by a ReoccurEditor. These actions can come from the
 * buttons, the context menu, the Insert and Delete keys or a double click. Every change ends in
 * reload, which fetches the rows again in the current order_, selects a row by template id and
 * redraws the sort arrow. Database work runs inside guarded with the prompter. The window size is
 * read from settings when the dialog is built and written once when it closes.
 */
#include "schedule/ui/TfrmReoccurList.h"

#include "ledger/Clock.h"
#include "ledger/SettingsStore.h"
#include "platform/prompt/Guard.h"
#include "platform/prompt/Prompter.h"
#include "schedule/ReoccurEditor.h"
#include "schedule/ScheduleGridModel.h"
#include "schedule/ui/ScheduleGrid.h"
#include "schedule/ui/SortHeader.h"
#include "schedule/ui/TfrmReoccur.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace tv::ui {

namespace {

// Titles are built in ReoccurColumn order, so model column c is enum value c; titleClicked relies
// on this when it casts a clicked section back to a ReoccurColumn.
QStringList titles() {
    QStringList out;
    for (int c = 0; c < kReoccurColumnCount; ++c) {
        out << reoccurColumnTitle(static_cast<ReoccurColumn>(c));
    }
    return out;
}

} // namespace

TfrmReoccurList::TfrmReoccurList(db::Database& db, QString userId, const QString& userName,
                                 Prompter& prompter, SettingsStore& settings, const Clock& clock,
                                 EntrySettings entrySettings, QWidget* parent)
    : QDialog(parent), db_(db), userId_(std::move(userId)), prompter_(prompter), settings_(settings),
      clock_(clock), entrySettings_(entrySettings),
      model_(new ScheduleGridModel(
          titles(), {static_cast<int>(ReoccurColumn::DaysBefore), static_cast<int>(ReoccurColumn::Amount)},
          this)),
      grid_(new QTableView(this)), header_(new SortHeader(grid_)) {
    setObjectName(QStringLiteral("frmReoccurList"));
    setWindowTitle(tr("Reoccurring Transactions for %1").arg(userName));
    // The SortHeader was only parented to grid_ when it was created; here it becomes the grid's
    // header, which header_->setArrow then draws on.
    grid_->setHorizontalHeader(header_);
    setUpScheduleGrid(grid_, model_, settings);
    connect(header_, &QHeaderView::sectionClicked, this, &TfrmReoccurList::titleClicked);
    connect(grid_, &QTableView::doubleClicked, this, &TfrmReoccurList::editTemplate);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_, 1);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    // QT_TR_NOOP only marks the texts for translation; tr(text) translates them when each button
    // is made. The member-function pointers let one loop connect all three slots.
    const std::pair<const char*, void (TfrmReoccurList::*)()> buttons[] = {
        {QT_TR_NOOP("Add"), &TfrmReoccurList::addTemplate},
        {QT_TR_NOOP("Edit"), &TfrmReoccurList::editTemplate},
        {QT_TR_NOOP("Delete"), &TfrmReoccurList::deleteTemplate}};
    for (const auto& [text, slot] : buttons) {
        auto* b = new QPushButton(tr(text), this);
        // With auto-default off, a focused button never becomes the default, so Return and Enter
        // reach keyPressEvent, which closes the dialog.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, slot);
        row->addWidget(b);
    }
    auto* close = new QPushButton(tr("Close"), this);
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    row->addWidget(close);
    layout->addLayout(row);

    grid_->setContextMenuPolicy(Qt::CustomContextMenu);
    // The shortcuts shown in the menu match the keys that keyPressEvent handles.
    connect(grid_, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        QMenu menu(this);
        menu.addAction(tr("Add"), QKeySequence(Qt::Key_Insert), this, &TfrmReoccurList::addTemplate);
        menu.addAction(tr("Edit"), this, &TfrmReoccurList::editTemplate);
        menu.addAction(tr("Delete"), QKeySequence(Qt::Key_Delete), this, &TfrmReoccurList::deleteTemplate);
        menu.exec(grid_->viewport()->mapToGlobal(p));
    });
    // Width and height are read with the same logical DPI that done writes them with.
    const int dpi = logicalDpiY();
    resize(settings.read(keys::reoccurWindow.width, dpi), settings.read(keys::reoccurWindow.height, dpi));
    // An empty id matches no row, so the first row is selected when the list is not empty.
    reload({});
}

TfrmReoccurList::~TfrmReoccurList() = default;

// keep is a template id. rowOf gives a negative row when the id is not listed, for example after
// its template was deleted, and then row 0 is selected instead.
void TfrmReoccurList::reload(const QString& keep) {
    model_->setLines(reoccurLines(reoccurList(db_, userId_, order_)));
    const int row = model_->rowOf(keep);
    if (model_->rowCount() > 0) {
        grid_->selectRow(row >= 0 ? row : 0);
    }
    showArrow();
}

void TfrmReoccurList::showArrow() {
    header_->setArrow(static_cast<int>(order_.column), order_.ascending);
}

QString TfrmReoccurList::currentId() const {
    const QModelIndex i = grid_->currentIndex();
    return i.isValid() ? model_->lineAt(i.row()).id : QString();
}

int TfrmReoccurList::rowCount() const {
    return model_->rowCount();
}

// Sorting needs a current row, so on an empty grid a click does nothing; an empty result from
// afterTitleClick also leaves the order as it is. When the reload fails, order_ goes back to its
// old value so it keeps describing the rows still shown.
void TfrmReoccurList::titleClicked(int column) {
    const QString keep = currentId();
    if (!keep.isEmpty() && column >= 0 && column < kReoccurColumnCount) {
        if (const auto next = order_.afterTitleClick(static_cast<ReoccurColumn>(column))) {
            const ReoccurOrder before = order_;
            order_ = *next;
            if (!guarded(prompter_, [&] { reload(keep); })) {
                order_ = before;
            }
        }
    }
}

// The dialog lives only for this call. Once any editor reports that lists were opened,
// listsOpened_ stays true.
bool TfrmReoccurList::runEditor(ReoccurEditor& editor) {
    TfrmReoccur dialog(db_, editor, prompter_, settings_, clock_, this);
    const bool stored = dialog.exec() == QDialog::Accepted;
    listsOpened_ = listsOpened_ || dialog.listsOpened();
    return stored;
}

// A stored template is selected by its new id; a cancelled add keeps the row that was current.
void TfrmReoccurList::addTemplate() {
    guarded(prompter_, [&] {
        ReoccurEditor editor = ReoccurEditor::beginAdd(db_, userId_, clock_.today(), entrySettings_);
        const bool stored = runEditor(editor);
        reload(stored ? editor.row().reoccurId : currentId());
    });
}

// When beginEdit gives no editor, no dialog opens, but the list is still reloaded; if the id is
// gone, the first row is selected.
void TfrmReoccurList::editTemplate() {
    const QString id = currentId();
    if (id.isEmpty()) {
        return;
    }
    guarded(prompter_, [&] {
        if (auto editor = ReoccurEditor::beginEdit(db_, userId_, id, entrySettings_)) {
            runEditor(*editor);
        }
        reload(id);
    });
}

void TfrmReoccurList::deleteTemplate() {
    const QString id = currentId();
    if (id.isEmpty() ||
        !prompter_.confirm(tr("Are you sure you want to delete selected reoccurring transaction?"))) {
        return;
    }
    // The row is taken before the reload so that the same position is selected afterwards, clamped
    // to the last row: deleting index 4 of 5 rows leaves 4 rows and selects index 3.
    const int row = grid_->currentIndex().row();
    guarded(prompter_, [&] {
        deleteReoccur(db_, id);
        reload({});
        if (model_->rowCount() > 0) {
            grid_->selectRow(qMin(row, model_->rowCount() - 1));
        }
    });
}

void TfrmReoccurList::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Insert:
        addTemplate();
        return;
    case Qt::Key_Delete:
        deleteTemplate();
        return;
    // Return and Enter close the list rather than edit the current row; editing comes from a
    // double click or the Edit button.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void TfrmReoccurList::done(int result) {
    // stored_ makes the size be written only once, even when done is called more than once.
    if (!stored_) {
        stored_ = true;
        const int dpi = logicalDpiY();
        settings_.write(keys::reoccurWindow.width, width(), dpi);
        settings_.write(keys::reoccurWindow.height, height(), dpi);
    }
    QDialog::done(result);
}

} // namespace tv::ui
