#include "checks/ui/DatasetDialog.h"

#include "checks/CheckPrinting.h"
#include "platform/prompt/Guard.h"
#include "platform/prompt/Prompter.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tv::checks::ui {

namespace {

constexpr int kMaxFieldSize = 1024;

QPushButton* button(const QString& text, QWidget* parent, QLayout* layout) {
    auto* b = new QPushButton(text, parent);
    layout->addWidget(b);
    return b;
}

} // namespace

QStringList offeredTables() {
    return {QStringLiteral("due"),    QStringLiteral("file"),    QStringLiteral("memo"),
            QStringLiteral("payee"),  QStringLiteral("paytype"), QStringLiteral("register"),
            QStringLiteral("reoccur")};
}

DatasetDialog::DatasetDialog(std::vector<Dataset> datasets, FieldLister fieldsOf, Prompter& prompter,
                             QWidget* parent)
    : QDialog(parent), datasets_(std::move(datasets)), fieldsOf_(std::move(fieldsOf)), prompter_(prompter) {
    setWindowTitle(tr("Database Options"));
    auto* top = new QHBoxLayout;
    top->addWidget(buildDatasetPart());
    top->addWidget(buildQueryPart(), 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(buttons);
    for (const Dataset& d : datasets_) {
        list_->addItem(d.name);
    }
    connect(list_, &QListWidget::currentRowChanged, this, [this] {
        keepCurrent();
        showCurrent();
    });
    list_->setCurrentRow(datasets_.empty() ? -1 : 0);
    showCurrent();
    resize(860, 560);
}

QWidget* DatasetDialog::buildDatasetPart() {
    auto* box = new QGroupBox(tr("Datasets"), this);
    auto* layout = new QVBoxLayout(box);
    list_ = new QListWidget(box);
    layout->addWidget(list_, 1);
    connect(button(tr("&Add..."), box, layout), &QPushButton::clicked, this, &DatasetDialog::addDataset);
    connect(button(tr("Re&name..."), box, layout), &QPushButton::clicked, this,
            &DatasetDialog::renameDataset);
    connect(button(tr("&Remove"), box, layout), &QPushButton::clicked, this, &DatasetDialog::removeDataset);
    layout->addWidget(new QLabel(tr("Tables"), box));
    tables_ = new QListWidget(box);
    tables_->addItems(offeredTables());
    tables_->setCurrentRow(offeredTables().indexOf(QStringLiteral("register")));
    layout->addWidget(tables_, 1);
    connect(button(tr("&Start Query"), box, layout), &QPushButton::clicked, this, &DatasetDialog::startQuery);
    connect(tables_, &QListWidget::itemDoubleClicked, this, &DatasetDialog::startQuery);
    return box;
}

QWidget* DatasetDialog::buildQueryPart() {
    auto* part = new QWidget(this);
    auto* layout = new QVBoxLayout(part);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(tr("SQL"), part));
    sql_ = new QPlainTextEdit(part);
    sql_->setLineWrapMode(QPlainTextEdit::NoWrap);
    sql_->setFont(QFont(QStringLiteral("Monospace")));
    layout->addWidget(sql_, 2);
    layout_ = new QLabel(dataLayoutText(), part);
    layout_->setWordWrap(true);
    layout->addWidget(layout_);
    auto* lower = new QHBoxLayout;
    auto* fieldBox = new QGroupBox(tr("Fields of the query"), part);
    auto* fieldLayout = new QVBoxLayout(fieldBox);
    fields_ = new QListWidget(fieldBox);
    fieldLayout->addWidget(fields_, 1);
    connect(button(tr("List &Fields"), fieldBox, fieldLayout), &QPushButton::clicked, this,
            &DatasetDialog::listFields);
    lower->addWidget(fieldBox, 1);
    lower->addWidget(buildCalculatedPart(), 1);
    layout->addLayout(lower, 1);
    return part;
}

QWidget* DatasetDialog::buildCalculatedPart() {
    auto* box = new QGroupBox(tr("Calculated fields"), this);
    auto* layout = new QVBoxLayout(box);
    calculated_ = new QTableWidget(0, 2, box);
    calculated_->setHorizontalHeaderLabels({tr("Name"), tr("Size")});
    calculated_->horizontalHeader()->setStretchLastSection(true);
    calculated_->verticalHeader()->hide();
    layout->addWidget(calculated_, 1);
    auto* row = new QHBoxLayout;
    connect(button(tr("Add Fi&eld..."), box, row), &QPushButton::clicked, this,
            &DatasetDialog::addCalculated);
    connect(button(tr("Remove Fie&ld"), box, row), &QPushButton::clicked, this,
            &DatasetDialog::removeCalculated);
    layout->addLayout(row);
    return box;
}

int DatasetDialog::current() const {
    return shown_ >= 0 && shown_ < int(datasets_.size()) ? shown_ : -1;
}

// What the boxes show goes back into the dataset they show.
void DatasetDialog::keepCurrent() {
    const int i = current();
    if (i < 0) {
        return;
    }
    Dataset& d = datasets_[i];
    d.sql = sql_->toPlainText();
    d.calculated.clear();
    for (int r = 0; r < calculated_->rowCount(); ++r) {
        const auto* size = qobject_cast<QSpinBox*>(calculated_->cellWidget(r, 1));
        d.calculated.push_back({calculated_->item(r, 0)->text().trimmed(), size->value()});
    }
}

void DatasetDialog::showCurrent() {
    shown_ = list_->currentRow();
    const int i = current();
    sql_->setEnabled(i >= 0);
    sql_->setPlainText(i >= 0 ? datasets_[i].sql : QString());
    fields_->clear();
    calculated_->setRowCount(0);
    for (const CalculatedField& f : i >= 0 ? datasets_[i].calculated : std::vector<CalculatedField>{}) {
        const int r = calculated_->rowCount();
        calculated_->insertRow(r);
        calculated_->setItem(r, 0, new QTableWidgetItem(f.name));
        auto* size = new QSpinBox(calculated_);
        size->setRange(1, kMaxFieldSize);
        size->setValue(f.size);
        calculated_->setCellWidget(r, 1, size);
    }
}

std::vector<Dataset> DatasetDialog::datasets() {
    keepCurrent();
    return datasets_;
}

std::optional<QString> DatasetDialog::askName(const QString& caption, const QString& initial) {
    const auto name = prompter_.textInput(caption, tr("Name"), initial);
    if (!name || name->trimmed().isEmpty()) {
        return std::nullopt;
    }
    const QString trimmed = name->trimmed();
    for (int i = 0; i < int(datasets_.size()); ++i) {
        if (i != current() || initial.isEmpty()) {
            if (datasets_[i].name.compare(trimmed, Qt::CaseInsensitive) == 0) {
                prompter_.error(tr("There is already a dataset named %1.").arg(trimmed));
                return std::nullopt;
            }
        }
    }
    return trimmed;
}

void DatasetDialog::addDataset() {
    const auto name = askName(tr("New Dataset"), QString());
    if (name) {
        keepCurrent();
        datasets_.push_back({*name, QString(), {}});
        list_->addItem(*name);
        list_->setCurrentRow(list_->count() - 1);
    }
}

void DatasetDialog::renameDataset() {
    const int i = current();
    if (i < 0) {
        return;
    }
    const auto name = askName(tr("Rename Dataset"), datasets_[i].name);
    if (name) {
        datasets_[i].name = *name;
        list_->item(i)->setText(*name);
    }
}

void DatasetDialog::removeDataset() {
    const int i = current();
    if (i < 0 || !prompter_.confirm(tr("Remove the dataset %1?").arg(datasets_[i].name))) {
        return;
    }
    shown_ = -1; // nothing to keep of it
    datasets_.erase(datasets_.begin() + i);
    delete list_->takeItem(i);
    showCurrent();
}

QStringList DatasetDialog::fieldsOf(const QString& sql) {
    QStringList fields;
    if (fieldsOf_) {
        guarded(prompter_, [&] { fields = fieldsOf_(sql); });
    }
    return fields;
}

void DatasetDialog::startQuery() {
    if (current() < 0 || !tables_->currentItem()) {
        return;
    }
    const QString table = tables_->currentItem()->text();
    if (!sql_->toPlainText().trimmed().isEmpty() &&
        !prompter_.okCancel(tr("Replace the query with a new one over %1?").arg(table))) {
        return;
    }
    guarded(prompter_, [&] {
        sql_->setPlainText(startingQuery(datasets_[current()].name, table));
        fields_->clear();
    });
}

void DatasetDialog::listFields() {
    fields_->clear();
    fields_->addItems(fieldsOf(sql_->toPlainText()));
}

void DatasetDialog::addCalculated() {
    if (current() < 0) {
        return;
    }
    const auto name = prompter_.textInput(tr("New Calculated Field"), tr("Name"), QString());
    if (!name || name->trimmed().isEmpty()) {
        return;
    }
    keepCurrent();
    datasets_[current()].calculated.push_back({name->trimmed(), CalculatedField{}.size});
    showCurrent();
}

void DatasetDialog::removeCalculated() {
    const int row = calculated_->currentRow();
    if (current() >= 0 && row >= 0) {
        calculated_->removeRow(row);
    }
}

} // namespace tv::checks::ui
