#include "register/ui/TfrmSort.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tv::ui {

namespace {

// Items show their field in the user's language and keep the key they stand for.
constexpr int kNameRole = Qt::UserRole;
constexpr int kAscendingRole = Qt::UserRole + 1;

QListWidgetItem* fieldItem(const QString& name) {
    auto* item = new QListWidgetItem(sortFieldTitle(name));
    item->setData(kNameRole, name);
    return item;
}

QListWidgetItem* keyItem(const SortKey& key) {
    auto* item = new QListWidgetItem(key.entryText());
    item->setData(kNameRole, key.name);
    item->setData(kAscendingRole, key.ascending);
    return item;
}

SortKey keyOf(const QListWidgetItem* item) {
    return {item->data(kNameRole).toString(), item->data(kAscendingRole).toBool()};
}

} // namespace

TfrmSort::TfrmSort(const QString& sortText, QWidget* parent)
    : QDialog(parent), available_(new QListWidget(this)), order_(new QListWidget(this)),
      ascending_(new QRadioButton(tr("Ascending"), this)),
      descending_(new QRadioButton(tr("Descending"), this)) {
    setWindowTitle(tr("Sort"));
    const std::vector<SortKey> keys = readSortString(sortText);
    for (const SortField& f : sortFields()) {
        if (std::none_of(keys.begin(), keys.end(), [&](const SortKey& k) { return k.name == f.name; })) {
            available_->addItem(fieldItem(f.name));
        }
    }
    for (const SortKey& k : keys) {
        order_->addItem(keyItem(k));
    }
    sortAvailable();
    order_->setDragDropMode(QAbstractItemView::InternalMove);
    ascending_->setChecked(true);
    connect(available_, &QListWidget::itemDoubleClicked, this, &TfrmSort::addField);
    connect(order_, &QListWidget::itemDoubleClicked, this, &TfrmSort::removeField);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Available Fields"), this), 0, 0);
    grid->addWidget(new QLabel(tr("Sort Order"), this), 0, 2);
    grid->addWidget(available_, 1, 0);
    grid->addWidget(order_, 1, 2);
    auto* middle = new QVBoxLayout;
    middle->addWidget(ascending_);
    middle->addWidget(descending_);
    const std::pair<const char*, std::function<void()>> buttons[] = {
        {QT_TR_NOOP("Add Field to Sort Order"), [this] { addField(); }},
        {QT_TR_NOOP("Remove Field from Sort Order"), [this] { removeField(); }},
        {QT_TR_NOOP("Move Field Up in Sort Order List"), [this] { moveField(-1); }},
        {QT_TR_NOOP("Move Field Down in Sort Order List"), [this] { moveField(1); }},
    };
    for (const auto& [text, action] : buttons) {
        auto* b = new QPushButton(tr(text), this);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, action);
        middle->addWidget(b);
    }
    middle->addStretch(1);
    grid->addLayout(middle, 1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(box);
    available_->setCurrentRow(0);
    order_->setCurrentRow(0);
}

void TfrmSort::sortAvailable() {
    available_->sortItems(Qt::AscendingOrder);
}

void TfrmSort::addField() {
    QListWidgetItem* item = available_->currentItem();
    if (!item) {
        return;
    }
    order_->addItem(keyItem({item->data(kNameRole).toString(), !descending_->isChecked()}));
    order_->setCurrentRow(order_->count() - 1);
    delete available_->takeItem(available_->row(item));
}

void TfrmSort::removeField() {
    QListWidgetItem* item = order_->currentItem();
    if (!item) {
        return;
    }
    available_->addItem(fieldItem(keyOf(item).name));
    sortAvailable();
    delete order_->takeItem(order_->row(item));
}

void TfrmSort::moveField(int step) {
    const int row = order_->currentRow();
    const int to = row + step;
    if (row < 0 || to < 0 || to >= order_->count()) {
        return;
    }
    order_->insertItem(to, order_->takeItem(row));
    order_->setCurrentRow(to);
}

QString TfrmSort::sortText() const {
    std::vector<SortKey> keys;
    for (int i = 0; i < order_->count(); ++i) {
        keys.push_back(keyOf(order_->item(i)));
    }
    return writeSortString(keys);
}

} // namespace tv::ui
