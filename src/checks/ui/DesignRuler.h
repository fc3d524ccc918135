#pragma once

#include <QWidget>

namespace tv::checks::ui {

// Inches along the page, from the page's edge wherever the page is scrolled to.
class DesignRuler final : public QWidget {
    Q_OBJECT
public:
    DesignRuler(Qt::Orientation orientation, QWidget* parent = nullptr);

    // `origin`: where the page's edge is, in the ruler's pixels; `scale`: pixels per point.
    void setPlacement(int origin, double scale, double lengthInPoints);
    int origin() const { return origin_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Qt::Orientation orientation_;
    int origin_ = 0;
    double scale_ = 1;
    double length_ = 0;
};

} // namespace tv::checks::ui
