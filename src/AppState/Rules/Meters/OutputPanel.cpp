/*
 * Works out when the idle dot starts, where it is, and which time and pace the panel is drawn at.
 * Only the dot's start is kept between calls; the rest is computed from the arguments.
 */
#include "AppState/Rules/Meters/OutputPanel.h"

#include <algorithm>
#include <cmath>

namespace lq {
namespace {

constexpr double dotDelaySeconds = 2;
constexpr double largestFrameOffset = 0.1;

}  // namespace

bool OutputPanelIdle::update(bool isSounding, std::optional<double> idleSince, double now) {
    const std::optional<double> before = dotStart;
    if (isSounding)
        dotStart.reset();
    else if (!dotStart)
        dotStart = idleSince.value_or(now) + dotDelaySeconds;
    else if (idleSince)
        dotStart = std::max(*dotStart, *idleSince + dotDelaySeconds);
    return dotStart != before;
}

OutputPanelDot::Position OutputPanelDot::position(double elapsed) {
    const double sweeps = std::isfinite(elapsed) && elapsed > 0 ? elapsed / sweepSeconds : 0;
    const double completed = std::floor(sweeps);
    // At 1.5 s, 1.25 sweeps are done, so the dot is 24.75 points into its second one: x is 27.25,
    // moving right, with the full tail of 18.
    const double travelled = (sweeps - completed) * (rightX - leftX);
    const bool isMovingRight = std::fmod(completed, 2) == 1;
    return {.x = isMovingRight ? leftX + travelled : rightX - travelled,
            .tail = std::min(travelled, longestTail),
            .isMovingRight = isMovingRight};
}

double OutputPanelFrameTime::time(double uptime, double offset) {
    return std::abs(offset) <= largestFrameOffset ? uptime + offset : uptime;
}

double OutputPanelCadence::interval(AnimationsLevel level) {
    switch (level) {
    case AnimationsLevel::all: return 1.0 / 60;
    case AnimationsLevel::fewer: return 1.0 / 30;
    case AnimationsLevel::none: break;
    }
    return 2;
}

}  // namespace lq
