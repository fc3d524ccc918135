/*
 * Lists every entry of one lookup list in a modal grid, with add, edit, delete and delete-unused
 * actions passed to rules_, which gets the prompter for its questions. Every change reloads the
 * model from the database and reselects an entry by the identifier stored on column 0 of each row.
 * Columns come from fixed tables, or for payees and memos from a stored column list. The window
 * size and those columns go back to settings once, when the dialog first finishes. Pay types show
 * their Default and Cleared flags as read-only check marks.
 */
#include "entry/ui/TfrmLookupList.h"

#include "entry/ui/TfrmLookupEdit.h"
#include "ledger/SettingsStore.h"
#include "ledger/ui/GridLook.h"
#include "platform/prompt/Guard.h"
#include "platform/prompt/Prompter.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace tv::ui {

namespace {

// Each row's identifier is held on its first cell under this role.
constexpr int kIdRole = Qt::UserRole + 1;

struct Column {
    // field chooses the ListItem member shown and width is in average characters.
    QString field, title; // the title as stored: the grid shows its translation
    int width;
};

// The titles the program gives; a title the user stored shows as it is.
[[maybe_unused]] const char* const kTitles[] = {
    QT_TRANSLATE_NOOP("TfrmLookupList", "Pay Type"),     QT_TRANSLATE_NOOP("TfrmLookupList", "Default"),
    QT_TRANSLATE_NOOP("TfrmLookupList", "Cleared"),      QT_TRANSLATE_NOOP("TfrmLookupList", "Category"),
    QT_TRANSLATE_NOOP("TfrmLookupList", "Subcategory"),  QT_TRANSLATE_NOOP("TfrmLookupList", "Payee"),
    QT_TRANSLATE_NOOP("TfrmLookupList", "Payee2"),       QT_TRANSLATE_NOOP("TfrmLookupList", "Payee3"),
    QT_TRANSLATE_NOOP("TfrmLookupList", "Payee4"),       QT_TRANSLATE_NOOP("TfrmLookupList", "Memo"),
    QT_TRANSLATE_NOOP("TfrmLookupList", "Description1"), QT_TRANSLATE_NOOP("TfrmLookupList", "Description2"),
    QT_TRANSLATE_NOOP("TfrmLookupList", "Description3")};

// A stored title with no translation comes back unchanged.
QString shownTitle(const QString& title) {
    return QCoreApplication::translate("TfrmLookupList", title.toUtf8().constData());
}

// The grid's columns: for payees and memos the stored column list (one column a line), else fixed.
std::vector<Column> columnsFor(ListKind kind, const SettingsStore& settings) {
    switch (kind) {
    case ListKind::PayType:
        // Widths here are counted in average characters, not pixels.
        return {{"Paytype", "Pay Type", 30}, {"Default", "Default", 8}, {"Cleared", "Cleared", 8}};
    case ListKind::Category:
        return {{"Category", "Category", 50}};
    case ListKind::Subcategory:
        return {{"Subcategory", "Subcategory", 50}};
    default:
        break;
    }
    const bool payee = kind == ListKind::Payee;
    const QStringList fields = payee ? QStringList{"Payee", "Payee2", "Payee3", "Payee4"}
                                     : QStringList{"Memo", "Description1", "Description2", "Description3"};
    std::vector<Column> defaults;
    for (const QString& f : fields) {
        // Every field, in order, with width 25 and its field name as title.
        defaults.push_back({f, f, 25});
    }
    // One line per column: field, width, title and a flag, separated by tabs. Example:
    // "Payee2\t30\tCity\tF" gives field Payee2, 30 characters wide, titled City.
    const QString stored = settings.read(payee ? keys::payeeColumns : keys::memoColumns);
    if (stored.trimmed().isEmpty()) {
        return defaults;
    }
    std::vector<Column> columns;
    for (const QString& line : stored.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList parts = line.trimmed().split(QLatin1Char('\t'));
        bool ok = false;
        const int width = parts.value(1).toInt(&ok);
        // One bad line discards the whole stored list. The width must be a positive number and the
        // field one of the four allowed.
        if (parts.size() < 3 || !ok || width <= 0 || !fields.contains(parts[0])) {
            return defaults;
        }
        columns.push_back({parts[0], parts[2], width});
    }
    return columns.empty() ? defaults : columns;
}

QString cellText(const ListItem& item, const QString& field) {
    // Payee, Memo and any other field fall through to the name.
    if (field == QLatin1String("Payee2") || field == QLatin1String("Description1")) {
        return item.extra1;
    }
    if (field == QLatin1String("Payee3") || field == QLatin1String("Description2")) {
        return item.extra2;
    }
    if (field == QLatin1String("Payee4") || field == QLatin1String("Description3")) {
        return item.extra3;
    }
    return item.name;
}

} // namespace

TfrmLookupList::TfrmLookupList(db::Database& db, ListKind kind, Prompter& prompter, SettingsStore& settings,
                               QWidget* parent)
    : QDialog(parent), db_(db), kind_(kind), rules_(db, kind), prompter_(prompter), settings_(settings),
      grid_(new QTableView(this)), model_(new QStandardItemModel(this)) {
    setWindowTitle(rules_.listCaption());
    setObjectName(QStringLiteral("frmLookupList"));
    grid_->setModel(model_);
    setUpListGrid(grid_, settings);
    grid_->setAlternatingRowColors(true);
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->setContextMenuPolicy(Qt::CustomContextMenu);
    // Double-click edits the current entry, as the Edit button does.
    connect(grid_, &QTableView::doubleClicked, this, &TfrmLookupList::editEntry);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_, 1);
    auto* row = new QHBoxLayout;
    // Only lists split by direction get the radio buttons. Without them expense_ stays null and
    // expenseShown reports expense.
    if (listMeta(kind).hasExpense) {
        expense_ = new QRadioButton(tr("Expense"), this);
        income_ = new QRadioButton(tr("Income"), this);
        expense_->setChecked(true);
        row->addWidget(expense_);
        row->addWidget(income_);
        // toggled fires whenever the choice changes. The reload keeps the current entry if it is
        // in the other direction; otherwise position selects the first row.
        connect(expense_, &QRadioButton::toggled, this,
                [this] { guarded(prompter_, [this] { reload(currentId()); }); });
    }
    row->addStretch(1);
    // The texts are marked for translation here and translated by tr when each button is made.
    const std::pair<const char*, void (TfrmLookupList::*)()> buttons[] = {
        {QT_TR_NOOP("Add"), &TfrmLookupList::addEntry},
        {QT_TR_NOOP("Edit"), &TfrmLookupList::editEntry},
        {QT_TR_NOOP("Delete"), &TfrmLookupList::deleteEntry}};
    for (const auto& [text, slot] : buttons) {
        auto* b = new QPushButton(tr(text), this);
        // No button becomes a default that Return would press.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, slot);
        row->addWidget(b);
    }
    auto* close = new QPushButton(tr("Close"), this);
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    row->addWidget(close);
    layout->addLayout(row);

    // Indexed by the kind's integer value, so the order must follow ListKind's.
    static const char* const unused[] = {
        QT_TR_NOOP("Delete Unused Pay Types"), QT_TR_NOOP("Delete Unused Payees"),
        QT_TR_NOOP("Delete Unused Memos"), QT_TR_NOOP("Delete Unused Category"),
        QT_TR_NOOP("Delete Unused Subcategories")};
    connect(grid_, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        QMenu menu(this);
        menu.addAction(tr("Add..."), this, &TfrmLookupList::addEntry);
        menu.addAction(tr("Edit..."), this, &TfrmLookupList::editEntry);
        menu.addAction(tr("Delete"), this, &TfrmLookupList::deleteEntry);
        menu.addAction(tr(unused[static_cast<int>(kind_)]), this, &TfrmLookupList::deleteUnused);
        menu.exec(grid_->viewport()->mapToGlobal(p));
    });

    const auto columns = columnsFor(kind, settings);
    QStringList titles;
    for (const auto& c : columns) {
        fields_ << c.field;
        titles_ << c.title;
        titles << shownTitle(c.title);
    }
    model_->setHorizontalHeaderLabels(titles);
    const int dpi = logicalDpiY();
    const keys::WindowKeys& size = keys::listWindow[std::size_t(kind)];
    // The saved size is read with the screen's DPI.
    resize(settings.read(size.width, dpi), settings.read(size.height, dpi));
    for (int i = 0; i < int(columns.size()); ++i) {
        // Never narrower than its title, so "Default" is not cut.
        grid_->setColumnWidth(i, qMax(columns[std::size_t(i)].width * fontMetrics().averageCharWidth(),
                                      grid_->horizontalHeader()->sectionSizeHint(i)));
    }
    centreCheckMarks(grid_);
    // The first load selects the first row, if any.
    reload({});
}

TfrmLookupList::~TfrmLookupList() = default;

bool TfrmLookupList::expenseShown() const {
    // Lists without direction count as expense.
    return !income_ || !income_->isChecked();
}

void TfrmLookupList::setExpense(bool expense) {
    // Checking a radio button emits toggled, which reloads the rows. On a list without direction
    // nothing happens.
    if (expense_) {
        (expense ? expense_ : income_)->setChecked(true);
    }
}

void TfrmLookupList::reload(const QString& keep) {
    // removeRows keeps the header labels, which clear() would drop.
    model_->removeRows(0, model_->rowCount());
    // The direction filter applies only when the radio buttons exist.
    const auto items = listItems(db_, kind_, expense_ ? std::optional<bool>(expenseShown()) : std::nullopt);
    for (const ListItem& item : items) {
        QList<QStandardItem*> row;
        for (const QString& field : fields_) {
            auto* cell = new QStandardItem;
            // Flag cells are checkable but lack ItemIsUserCheckable, so the marks show and cannot
            // be clicked.
            if (field == QLatin1String("Default") || field == QLatin1String("Cleared")) {
                cell->setCheckable(true);
                cell->setCheckState((field == QLatin1String("Default") ? item.isDefault : item.cleared)
                                        ? Qt::Checked
                                        : Qt::Unchecked);
                cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                cell->setTextAlignment(Qt::AlignCenter);
            } else {
                cell->setText(cellText(item, field));
            }
            row << cell;
        }
        row.front()->setData(item.id, kIdRole);
        model_->appendRow(row);
    }
    // Reselects the kept entry, or the first row if it is gone.
    position(keep);
}

void TfrmLookupList::position(const QString& id) {
    // A linear search. An empty or unknown identifier falls back to the first row, and an empty
    // grid selects nothing.
    for (int r = 0; r < model_->rowCount(); ++r) {
        if (model_->item(r, 0)->data(kIdRole).toString() == id) {
            grid_->selectRow(r);
            return;
        }
    }
    if (model_->rowCount() > 0) {
        grid_->selectRow(0);
    }
}

QString TfrmLookupList::currentId() const {
    const QModelIndex i = grid_->currentIndex();
    // With no current cell the result is empty, which the edit and delete actions treat as no
    // entry.
    return i.isValid() ? model_->item(i.row(), 0)->data(kIdRole).toString() : QString();
}

int TfrmLookupList::rowCount() const {
    return model_->rowCount();
}

void TfrmLookupList::addEntry() {
    ListItem fresh;
    // A new entry takes the direction shown.
    fresh.expense = expenseShown();
    std::optional<QString> added;
    TfrmLookupEdit dialog(
        kind_, rules_.entryCaption(), fresh, false,
        [&](const ListItem& e) {
            // added stays empty when the rules refuse or an error is caught. The check then
            // returns false and the dialog stays open.
            guarded(prompter_, [&] { added = rules_.add(e, expenseShown(), prompter_); });
            return added.has_value();
        },
        this);
    // Reloads positioned on the new entry.
    if (dialog.exec() == QDialog::Accepted && added) {
        guarded(prompter_, [&] { reload(*added); });
    }
}

void TfrmLookupList::editEntry() {
    const QString id = currentId();
    std::optional<ListItem> item;
    bool fixed = false;
    // Stops if reading failed or no entry has this identifier, as on an empty grid.
    if (!guarded(prompter_,
                 [&] {
                     item = listItem(db_, kind_, id);
                     // A fixed pay type opens with its name disabled.
                     fixed = rules_.isFixedPayType(id);
                 }) ||
        !item) {
        return;
    }
    // A write that fails keeps the dialog open with what the user typed.
    TfrmLookupEdit dialog(
        kind_, rules_.entryCaption(), *item, fixed,
        [&](const ListItem& e) { return guarded(prompter_, [&] { rules_.update(e); }); }, this);
    if (dialog.exec() == QDialog::Accepted) {
        guarded(prompter_, [&] { reload(id); });
    }
}

void TfrmLookupList::deleteEntry() {
    const QString id = currentId();
    if (id.isEmpty()) {
        return;
    }
    // Taken before the reload resets the selection.
    const int row = grid_->currentIndex().row();
    guarded(prompter_, [&] {
        if (rules_.remove(id, prompter_)) {
            reload({});
            // The same row number is reselected, clamped to the new last row. Example: deleting
            // row 4 of 5 leaves 4 rows, so row min(4, 3) = 3 is selected.
            grid_->selectRow(qMin(row, model_->rowCount() - 1));
        }
    });
}

void TfrmLookupList::deleteUnused() {
    // Does nothing while the grid has no current entry.
    if (currentId().isEmpty()) {
        return;
    }
    guarded(prompter_, [&] {
        rules_.removeUnused(prompter_);
        // Keeps the current entry if it survived the cleanup, else selects the first row.
        reload(currentId());
    });
}

void TfrmLookupList::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Insert:
        addEntry();
        return;
    case Qt::Key_Delete:
        deleteEntry();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Return closes the window rather than editing.
        accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void TfrmLookupList::storeSettings() {
    const int dpi = logicalDpiY();
    const keys::WindowKeys& size = keys::listWindow[std::size_t(kind_)];
    // Written with the DPI, matching how the constructor reads the size.
    settings_.write(size.width, width(), dpi);
    settings_.write(size.height, height(), dpi);
    if (kind_ == ListKind::Payee || kind_ == ListKind::Memo) {
        QStringList lines;
        for (int c = 0; c < fields_.size(); ++c) {
            // Converts pixels back to characters, with at least 1. Example: 175 / 7 = 25. The
            // inner qMax avoids dividing by zero.
            const int chars = qMax(1, grid_->columnWidth(c) / qMax(1, fontMetrics().averageCharWidth()));
            // The same tab format that columnsFor parses; it ignores the trailing flag.
            lines << QStringLiteral("%1\t%2\t%3\tF").arg(fields_[c]).arg(chars).arg(titles_[c]);
        }
        settings_.write(kind_ == ListKind::Payee ? keys::payeeColumns : keys::memoColumns,
                        lines.join(QLatin1Char('\n')));
    }
}

void TfrmLookupList::done(int result) {
    // done can run more than once, so settings are written only the first time.
    if (!stored_) {
        stored_ = true;
        storeSettings();
    }
    // The window always finishes as Accepted, whatever result was asked for.
    QDialog::done(QDialog::Accepted);
    Q_UNUSED(result)
}

} // namespace tv::ui
