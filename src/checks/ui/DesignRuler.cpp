#include "checks/ui/DesignRuler.h"

#include <QPainter>

namespace tv::checks::ui {

namespace {

constexpr int kThickness = 22;
constexpr double kPointsPerInch = 72;

} // namespace

DesignRuler::DesignRuler(Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent), orientation_(orientation) {
    if (orientation == Qt::Horizontal) {
        setFixedHeight(kThickness);
    } else {
        setFixedWidth(kThickness);
    }
}

void DesignRuler::setPlacement(int origin, double scale, double lengthInPoints) {
    origin_ = origin;
    scale_ = scale;
    length_ = lengthInPoints;
    update();
}

void DesignRuler::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    p.setPen(palette().color(QPalette::WindowText));
    QFont small = font();
    small.setPointSizeF(7);
    p.setFont(small);
    const bool across = orientation_ == Qt::Horizontal;
    const int eighths = int(length_ / kPointsPerInch * 8);
    for (int i = 0; i <= eighths; ++i) {
        const int at = origin_ + int(i * kPointsPerInch / 8 * scale_);
        const int tick = i % 8 == 0 ? kThickness - 4 : i % 4 == 0 ? 8 : 4;
        if (across) {
            p.drawLine(at, kThickness - tick, at, kThickness);
        } else {
            p.drawLine(kThickness - tick, at, kThickness, at);
        }
        if (i % 8 == 0 && i > 0) {
            const QString number = QString::number(i / 8);
            if (across) {
                p.drawText(at + 2, 10, number);
            } else {
                p.drawText(2, at + 10, number);
            }
        }
    }
}

} // namespace tv::checks::ui
