#include "checks/ui/TfrmTemplatePicker.h"

#include "ledger/SettingsStore.h"
#include "ledger/ui/GridLook.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace tv::checks::ui {

TfrmTemplatePicker::TfrmTemplatePicker(const TemplateStore& store, SettingsStore& settings,
                                       const QString& caption, QWidget* parent)
    : QDialog(parent), settings_(settings), pages_(new QTabWidget(this)) {
    setObjectName(QStringLiteral("frmTemplatePicker"));
    setWindowTitle(caption);
    grids_[0] = addPage(store, TemplateTable::Check, tr("Existing"));
    grids_[1] = addPage(store, TemplateTable::Shipped, tr("Updated"));
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(tr("&Ok"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("&Cancel"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_, 1);
    layout->addWidget(buttons);
    const int dpi = logicalDpiY();
    resize(settings.read(keys::templatePickerWindow.width, dpi),
           settings.read(keys::templatePickerWindow.height, dpi));
}

TfrmTemplatePicker::~TfrmTemplatePicker() = default;

QTableView* TfrmTemplatePicker::addPage(const TemplateStore& store, TemplateTable table,
                                        const QString& title) {
    auto* model = new QStandardItemModel(0, 1, this);
    model->setHorizontalHeaderLabels({tr("Template Name")});
    auto& ids = ids_[int(table)];
    for (const TemplateRow& row : store.list(table)) {
        auto* item = new QStandardItem(row.name);
        item->setEditable(false);
        model->appendRow(item);
        ids.push_back(row.checkId);
    }
    auto* grid = new QTableView(pages_);
    grid->setModel(model);
    tv::ui::setUpListGrid(grid, settings_);
    grid->horizontalHeader()->setStretchLastSection(true);
    if (model->rowCount() > 0) {
        grid->setCurrentIndex(model->index(0, 0));
    }
    connect(grid, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
        if (i.isValid()) {
            accept();
        }
    });
    pages_->addTab(grid, title);
    return grid;
}

QTableView* TfrmTemplatePicker::grid(TemplateTable table) const {
    return grids_[int(table)];
}

std::optional<PickedTemplate> TfrmTemplatePicker::picked() const {
    if (result() != Accepted) {
        return std::nullopt;
    }
    const auto table = TemplateTable(pages_->currentIndex());
    const QModelIndex current = grid(table)->currentIndex();
    if (!current.isValid()) {
        return std::nullopt;
    }
    return PickedTemplate{table, ids_[int(table)][std::size_t(current.row())]};
}

void TfrmTemplatePicker::done(int result) {
    const int dpi = logicalDpiY();
    settings_.write(keys::templatePickerWindow.width, width(), dpi);
    settings_.write(keys::templatePickerWindow.height, height(), dpi);
    QDialog::done(result);
}

PickTemplate pickWithWindow(const TemplateStore& store, SettingsStore& settings, QWidget* parent) {
    return [&store, &settings, parent](const QString& caption) {
        TfrmTemplatePicker picker(store, settings, caption, parent);
        picker.exec();
        return picker.picked();
    };
}

} // namespace tv::checks::ui
