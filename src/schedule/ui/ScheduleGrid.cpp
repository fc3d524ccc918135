#include "schedule/ui/ScheduleGrid.h"

#include "entry/ui/GridLook.h"
#include "ledger/SettingsStore.h"
#include "schedule/ScheduleGridModel.h"

#include <QHeaderView>
#include <QTableView>

namespace tv::ui {

void setUpScheduleGrid(QTableView* grid, ScheduleGridModel* model, const SettingsStore& settings,
                       const QList<int>& stretched) {
    grid->setModel(model);
    setUpListGrid(grid, settings);
    centreCheckMarks(grid);
    QHeaderView* header = grid->horizontalHeader();
    header->setSectionsClickable(true);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    for (int column : stretched) {
        header->setSectionResizeMode(column, QHeaderView::Stretch);
    }
    const QString section = QStringLiteral("Main Grid Color");
    model->setColors(
        settings.ReadSettingColor(section, QStringLiteral("Income"), QStringLiteral("clBlack")),
        settings.ReadSettingColor(section, QStringLiteral("Expense"), QStringLiteral("clBlack")));
}

} // namespace tv::ui
