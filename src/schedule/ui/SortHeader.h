#pragma once

#include <QHeaderView>

namespace tv::ui {

// Column titles that show the list's sort order as the register's titles do: an arrow pointing up
// for ascending and down for descending, on the sorted column only.
class SortHeader final : public QHeaderView {
    Q_OBJECT
public:
    explicit SortHeader(QWidget* parent = nullptr);

    void setArrow(int column, bool ascending);
    int arrowColumn() const { return column_; }
    bool arrowAscending() const { return ascending_; }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    int column_ = -1;
    bool ascending_ = true;
};

} // namespace tv::ui
