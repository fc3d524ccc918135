#pragma once

#include "register/ColumnList.h"

#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableView>
#include <functional>

namespace tv {
class RegisterModel;
}

namespace tv::ui {

// Paints the selected row in the Focus colour while keeping the text colour rules.
class RegisterDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

// Titles with the sort arrows of the register (ascending and descending arrows by sort level).
class RegisterHeader final : public QHeaderView {
    Q_OBJECT
public:
    explicit RegisterHeader(QWidget* parent = nullptr);
    // Gives the arrow index (0..13, or 14 for none) of each logical column.
    void setArrowSource(std::function<int(int)> arrowOf) { arrowOf_ = std::move(arrowOf); }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    std::function<int(int)> arrowOf_;
};

// The register grid: whole-row selection, no editing, resizable columns with widths in characters
// that may share the grid's width in proportion.
class RegisterGrid final : public QTableView {
    Q_OBJECT
public:
    explicit RegisterGrid(RegisterModel* model, QWidget* parent = nullptr);

    void applyColumns(const std::vector<GridColumn>& columns);
    // The columns with the widths the user left, in characters.
    std::vector<GridColumn> currentColumns() const;
    void setProportional(bool on);
    void setIndicator(bool on);
    void setFonts(const QFont& cells, const QFont& titles);
    RegisterHeader* header() const { return header_; }
    int currentVisibleRow() const;
    void selectVisibleRow(int row);

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int charWidth() const;
    // The least a column needs to show its widest value whole (dates and money), in pixels.
    int contentWidth(int logical) const;
    std::vector<int> columnPixels() const;
    void layoutColumns();

    RegisterModel* model_;
    RegisterHeader* header_;
    std::vector<int> charWidths_;
    bool proportional_ = true;
    bool laying_ = false;
};

} // namespace tv::ui
