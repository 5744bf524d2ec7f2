/*
 * Draws a row of ticks one unit wide along the item's top, every fourth one taller, spread over
 * the distance that a knob's centre can travel in this width.
 */
#include "Lumaquintrel/DivuduvoControls/Sliders/RulerTicks.h"

#include "Lumaquintrel/DivuduvoControls/Look/StudioPalette.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace lq {
namespace {

constexpr int intervals = 16;
constexpr int intervalsPerMajorTick = 4;
constexpr double majorHeight = 3;
constexpr double minorHeight = 2;

}  // namespace

RulerTicks::RulerTicks(QQuickItem* parent) : PaintedItem(parent) {
    redrawOnChangesOf(this, staticMetaObject);
    setImplicitHeight(majorHeight);
}

void RulerTicks::paint(QPainter& painter) {
    const double travel = std::max(width() - knob_, 1.0);
    QPainterPath minor;
    QPainterPath major;
    for (int tick = 0; tick <= intervals; ++tick) {
        // With width 180 and knob 20 the travel is 160, so the ticks start at 10, 20 and on to
        // 170. Rounding keeps every left edge on a whole unit.
        const double x = std::round(knob_ / 2 + tick * travel / intervals);
        if (tick % intervalsPerMajorTick == 0)
            major.addRect(x, 0, 1, majorHeight);
        else
            minor.addRect(x, 0, 1, minorHeight);
    }
    painter.fillPath(minor, StudioPalette::rulerTick);
    painter.fillPath(major, StudioPalette::rulerTickMajor);
}

}  // namespace lq
