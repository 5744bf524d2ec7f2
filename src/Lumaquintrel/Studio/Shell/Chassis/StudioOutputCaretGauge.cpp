/*
 * Draws the output level as a bar with a caret, and a fainter caret at the held peak. With motion,
 * each frame takes the level from the atmosphere, moves the hold and redraws if the change would
 * show. With reduced motion, frames are ignored and meter changes draw a still level instead, with
 * both carets in one place. `paint` records what it drew, and `redrawAt` compares new levels with
 * that.
 */
#include "Lumaquintrel/Studio/Shell/Chassis/StudioOutputCaretGauge.h"

#include "Lumaquintrel/Audio/AudioController.h"
#include "Lumaquintrel/DivuduvoControls/Painting/ShapeStyle.h"
#include "Lumaquintrel/Studio/Shell/Chassis/StudioSafetyColors.h"
#include "Lumaquintrel/Studio/Shell/Presenting/StudioContext.h"
#include "Platform/Runtime/Scheduler.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace lq {
namespace {

constexpr double trackY = 7;
constexpr double trackHeight = 4;
constexpr double caretY = 13;
constexpr QSizeF caret{7, 5};

/// 0…1; what is not a number lies at 0.
double along(double units) {
    return units > 0 ? std::min(units, 1.0) : 0;
}

// A triangle with its tip at `x`, just below the track: at 50 its base runs from 46.5 to 53.5.
QPainterPath caretAt(double x) {
    QPainterPath path;
    path.moveTo(x, caretY);
    path.lineTo(x + caret.width() / 2, caretY + caret.height());
    path.lineTo(x - caret.width() / 2, caretY + caret.height());
    path.closeSubpath();
    return path;
}

ShapeStyle trackStyle() {
    return {.radii = CornerRadii::all(trackHeight / 2),
            .fill = StudioPalette::recessedFill,
            .stroke = StudioPalette::recessedStroke,
            .shadows = {{.color = StudioPalette::insetShadow, .radius = 2, .offset = {0, 1}, .isInner = true}}};
}

ShapeStyle barStyle(QColor color) {
    return {.radii = CornerRadii::all(trackHeight / 2),
            .fill = color,
            .shadows = {{.color = StudioPalette::faded(color, 0.4), .radius = 4}}};
}

}  // namespace

StudioOutputCaretGauge::StudioOutputCaretGauge(QQuickItem* parent) : PaintedItem(parent) {
    redrawOnChangesOf(this, staticMetaObject);
}

void StudioOutputCaretGauge::classBegin() {
    PaintedItem::classBegin();
    // Set before the subscriptions are made, since their handlers read the atmosphere through it.
    context_ = &StudioContext::of(*this);
    StudioMotion& motion = context_->motion;
    AudioController& audio = context_->services.audio;
    subscriptions_.push_back(motion.frame.connect([this] { advance(); }));
    subscriptions_.push_back(audio.meters().meterFeed().changed.connect([this] {
        if (reducesMotion_)
            redrawAt(stillLevel(), stillLevel());
    }));
}

void StudioOutputCaretGauge::advance() {
    // A paused gauge leaves the hold untouched too; the cap on a tick's length then keeps the
    // caret from dropping all at once on resuming.
    if (reducesMotion_ || paused_)
        return;
    const StudioAtmosphere& atmosphere = context_->motion.atmosphere();
    const bool isSounding = safetyStateFrom(state_) != StudioSafetyState::bypassed && atmosphere.hasSignal;
    // While there is sound the level rests on a floor, so even a zero envelope shows a short bar;
    // silence and bypass go to 0.
    target_ = isSounding ? atmosphere.meterEnv * spanUnits + floorUnits : 0;
    hold_.update(context_->services.audio.scheduler().now(), isSounding, target_);
    redrawAt(target_, hold_.value);
}

void StudioOutputCaretGauge::redrawAt(double level, double held) {
    // A quarter of a point is less than a pixel on any display that the window is drawn for.
    const double unseen = 0.25 / std::max(width(), 1.0);
    // The comparison is with the levels last painted, not with those of the last frame, so a slow
    // drift adds up until it is drawn.
    if (std::abs(level - drawnLevel_) < unseen && std::abs(held - drawnHeld_) < unseen)
        return;
    redrawInPlace();
}

double StudioOutputCaretGauge::stillLevel() const {
    const StudioAtmosphere& atmosphere = context_->motion.atmosphere();
    if (safetyStateFrom(state_) == StudioSafetyState::bypassed || !atmosphere.hasSignal)
        return 0;
    const double program = atmosphere.programTarget;
    // A negative program level, or one that is not a number, fails the comparison and falls back
    // to the floor, as does a bypassed atmosphere.
    return !atmosphere.isBypassed && program >= 0 ? std::min(program, 1.0) * spanUnits + floorUnits : floorUnits;
}

void StudioOutputCaretGauge::paint(QPainter& painter) {
    const double level = reducesMotion_ ? stillLevel() : target_;
    const double held = reducesMotion_ ? level : hold_.value;
    drawnLevel_ = level;
    drawnHeld_ = held;
    const QColor color = stateColor(safetyStateFrom(state_), StudioPalette::accent);
    const double w = width();

    paintShape(painter, {0, trackY, w, trackHeight}, trackStyle());
    if (const double filled = w * along(level); filled > 0)
        paintShape(painter, {0, trackY, filled, trackHeight}, barStyle(color));
    // The held caret goes first, so the level's caret covers it where they meet.
    painter.fillPath(caretAt(along(held) * w), StudioPalette::caretMark);
    painter.fillPath(caretAt(along(level) * w), color);
}

QMarginsF StudioOutputCaretGauge::overhang() const {
    // At either end of the track half a caret, 3.5 points, sticks out sideways, in addition to the
    // glow of the bar.
    return barStyle(StudioPalette::accent).overhang() + QMarginsF{caret.width() / 2, 0, caret.width() / 2, 0};
}

}  // namespace lq
