#pragma once

#include "schedule/DueReview.h"
#include "schedule/Reoccur.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QLocale>
#include <QSet>
#include <QStringList>
#include <optional>
#include <vector>

namespace tv {

// One line of a schedule grid: its key, the texts of its cells, whether it is an expense (for the
// text colour) and, in the due grid, the user's tick shown in the first column.
struct GridLine {
    QString id;
    QStringList cells;
    bool expense = false;
    std::optional<bool> tick;
};

// A read-only table over grid lines: expense lines in the expense colour, income lines in the income
// colour, as in the register.
class ScheduleGridModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    ScheduleGridModel(QStringList titles, QSet<int> rightAligned, QObject* parent = nullptr);

    void setColors(const QColor& income, const QColor& expense);
    void setLines(std::vector<GridLine> lines);
    const GridLine& lineAt(int row) const { return lines_.at(std::size_t(row)); }
    // The row of a key, or -1.
    int rowOf(const QString& id) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QStringList titles_;
    QSet<int> rightAligned_;
    QColor income_ = Qt::black, expense_ = Qt::black;
    std::vector<GridLine> lines_;
};

// The list window's lines: "Next Date", "Repeat" (in the user's language), "Days Before", "File Name",
// "Pay Type", "Payee", "Memo", "Category", "Subcategory", "Amount".
std::vector<GridLine> reoccurLines(const std::vector<ReoccurListRow>& rows,
                                   const QLocale& locale = QLocale());
// The due window's lines: "Select", "Date", "Pay Type", "Payee", "Memo", "Category", "Subcategory",
// "Amount".
std::vector<GridLine> dueLines(const std::vector<DueRow>& rows, const QLocale& locale = QLocale());
// The due window's titles, in the user's language.
QStringList dueTitles();

} // namespace tv
