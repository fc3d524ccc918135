#include "schedule/ui/ScheduleGrid.h"

#include "entry/ui/GridLook.h"
#include "ledger/SettingsStore.h"
#include "schedule/ScheduleGridModel.h"

#include <QHeaderView>
#include <QTableView>

namespace tv::ui {

void setUpScheduleGrid(QTableView* grid, ScheduleGridModel* model, const SettingsStore& settings) {
    grid->setModel(model);
    setUpListGrid(grid, settings);
    centreCheckMarks(grid);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->horizontalHeader()->setSectionsClickable(true);
    const QString section = QStringLiteral("Main Grid Color");
    model->setColors(
        settings.ReadSettingColor(section, QStringLiteral("Income"), QStringLiteral("clBlack")),
        settings.ReadSettingColor(section, QStringLiteral("Expense"), QStringLiteral("clBlack")));
}

} // namespace tv::ui
