#include "Lumaquintrel/Studio/Mixer/StudioMixerBars.h"

#include "Lumaquintrel/DivuduvoControls/Painting/RoundedRectangle.h"
#include "Lumaquintrel/Studio/Mixer/MixerMeters.h"

#include <QPainter>

#include <cmath>

namespace lq {
namespace {

constexpr double barWidth = 2;
constexpr double barSpacing = 2;
constexpr double travel = 9;
constexpr double floorHeight = 3;

}  // namespace

StudioMixerBars::StudioMixerBars(QQuickItem* parent) : PaintedItem(parent) {
    setImplicitWidth(3 * barWidth + 2 * barSpacing);
    setImplicitHeight(12);
    redrawOnChangesOf(this, staticMetaObject);
}

std::array<double, 3> StudioMixerBars::heightsAt(double level) {
    const double travelled = travel * std::clamp(level, 0.0, 1.0);
    return {0.6 * travelled + floorHeight, travelled + floorHeight, 0.75 * travelled + floorHeight};
}

std::array<double, 3> StudioMixerBars::heights() const {
    if (!meters_)
        return {6, 10, 8};
    return heightsAt(meters_->level(key_));
}

void StudioMixerBars::setMeters(MixerMeters* meters) {
    if (meters == meters_)
        return;
    disconnect(levels_);
    meters_ = meters;
    if (meters_)
        levels_ = connect(meters_, &MixerMeters::levelsChanged, this, &StudioMixerBars::redraw);
    Q_EMIT lookChanged();
}

void StudioMixerBars::paint(QPainter& painter) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(color_);
    double x = 0;
    for (const double height : heights()) {
        const double rounded = std::round(height);
        painter.drawPath(roundedRectangle({x, this->height() - rounded, barWidth, rounded}, CornerRadii::all(1)));
        x += barWidth + barSpacing;
    }
}

}  // namespace lq
