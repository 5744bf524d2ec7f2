/*
 * Draws three bars that stand on the item's bottom edge, at fixed heights or, in the sound sign,
 * at heights that follow one key's meter level. The shared `paint` asks the virtual `heights` and
 * stores what it drew, and the sign compares new levels with that to skip needless redraws.
 */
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
    // The tallest bar at full level: `travel` plus `floorHeight`.
    setImplicitHeight(12);
    redrawOnChangesOf(this, staticMetaObject);
}

std::array<double, 3> StudioMixerBars::heights() const {
    return {6, 10, 8};
}

// Its properties tell of their changes with the bars' own signal, which redraws them.
StudioMixerSoundSign::StudioMixerSoundSign(QQuickItem* parent) : StudioMixerBars(parent) {}

std::array<double, 3> StudioMixerSoundSign::heightsAt(double level) {
    const double travelled = travel * std::clamp(level, 0.0, 1.0);
    // Level 0.5 travels 4.5, giving 5.7, 7.5 and 6.375, drawn as 6, 8 and 6. At level 0 each bar
    // keeps the floor height, so the sign stays visible in silence.
    return {0.6 * travelled + floorHeight, travelled + floorHeight, 0.75 * travelled + floorHeight};
}

std::array<double, 3> StudioMixerSoundSign::heights() const {
    return heightsAt(meters_ ? meters_->level(key_) : 0);
}

void StudioMixerSoundSign::setMeters(MixerMeters* meters) {
    if (meters == meters_)
        return;
    // Dropped before the switch, or the old meters would go on calling `followLevels`. Null meters
    // are allowed and read as level 0.
    disconnect(levels_);
    meters_ = meters;
    if (meters_)
        levels_ = connect(meters_, &MixerMeters::levelsChanged, this, &StudioMixerSoundSign::followLevels);
    Q_EMIT lookChanged();
}

void StudioMixerSoundSign::followLevels() {
    // The meters tick faster than most levels move by a whole point.
    if (onWholePoints(heights()) != drawnHeights())
        redrawInPlace();
}

std::array<double, 3> StudioMixerBars::onWholePoints(std::array<double, 3> heights) {
    for (double& height : heights)
        height = std::round(height);
    return heights;
}

void StudioMixerBars::paint(QPainter& painter) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(color_);
    // Must be the rounded heights, as `followLevels` compares rounded ones; with raw values nearly
    // each tick would redraw.
    drawn_ = onWholePoints(heights());
    double x = 0;
    for (const double height : drawn_) {
        // y grows downwards, so a bar starts at the item's height less its own.
        painter.drawPath(roundedRectangle({x, this->height() - height, barWidth, height}, CornerRadii::all(1)));
        x += barWidth + barSpacing;
    }
}

}  // namespace lq
