#include "schedule/ui/ScheduleGrid.h"

#include "ledger/SettingsStore.h"
#include "ledger/ui/GridLook.h"
#include "schedule/ScheduleGridModel.h"

#include <QEvent>
#include <QHeaderView>
#include <QTableView>

namespace tv::ui {

namespace {

// Beside a title, room for the sort arrow.
constexpr int kArrowRoom = 12;

// Gives every column the room its title and values need and, when the grid is narrower than that,
// shares the grid's width in proportion, so that no column has to be scrolled to.
class ColumnFitter final : public QObject {
public:
    explicit ColumnFitter(QTableView* grid) : QObject(grid), grid_(grid) {
        grid->viewport()->installEventFilter(this);
        connect(grid->model(), &QAbstractItemModel::modelReset, this, &ColumnFitter::fit);
    }

    void fit() {
        const QHeaderView* header = grid_->horizontalHeader();
        const int count = header->count();
        std::vector<int> wanted(std::size_t(count), 0);
        int sum = 0;
        for (int c = 0; c < count; ++c) {
            wanted[std::size_t(c)] =
                qMax(header->sectionSizeHint(c) + kArrowRoom,
                     static_cast<const QAbstractItemView*>(grid_)->sizeHintForColumn(c)) +
                4;
            sum += wanted[std::size_t(c)];
        }
        const int room = grid_->viewport()->width();
        if (sum <= 0 || room <= 0) {
            return;
        }
        for (int c = 0; c < count; ++c) {
            grid_->setColumnWidth(c,
                                  sum > room ? wanted[std::size_t(c)] * room / sum : wanted[std::size_t(c)]);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize) {
            fit();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QTableView* grid_;
};

} // namespace

void setUpScheduleGrid(QTableView* grid, ScheduleGridModel* model, const SettingsStore& settings) {
    grid->setModel(model);
    setUpListGrid(grid, settings);
    centreCheckMarks(grid);
    QHeaderView* header = grid->horizontalHeader();
    header->setSectionsClickable(true);
    header->setStretchLastSection(true);
    new ColumnFitter(grid);
    model->setColors(settings.read(keys::incomeColor), settings.read(keys::expenseColor));
}

} // namespace tv::ui
