/*
 * Eases the meter and ambience envelopes towards their targets and advances the room's light, by
 * elapsed time rather than by count of ticks.
 */
#include "Lumaquintrel/Studio/Shell/Room/StudioAtmosphere.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace lq {
namespace {

constexpr double longestStep = 0.25;
constexpr double resumeStep = 1.0 / 30;

/// How much of the way to its target an envelope still has to go after one frame at 60 Hz.
struct Ballistics {
    double rising;
    double falling;
};
constexpr Ballistics meter{.rising = 0.7, .falling = 0.9};
constexpr Ballistics ambience{.rising = 0.967, .falling = 0.986};

double followed(double envelope, double wanted, const Ballistics& ballistics, double seconds) {
    // NaN is caught first because `std::clamp` would let it through, and the envelope would then
    // stay NaN.
    const double target = std::isnan(wanted) ? 0 : std::clamp(wanted, 0.0, 1.0);
    const double factor = envelope < target ? ballistics.rising : ballistics.falling;
    // The distance left shrinks by `factor` per sixtieth of a second: rising from 0 to 1 at 0.7, a
    // step of 1/30 s leaves 0.49, so the envelope reaches 0.51.
    return target + (envelope - target) * std::pow(factor, seconds * 60);
}

}  // namespace

void StudioAtmosphere::tick(Instant now) {
    // The first tick has nothing to measure from, so it only records the time.
    const Instant before = lastTick.value_or(now);
    lastTick = std::max(before, now);
    if (now <= before)
        return;

    const double step = std::min(toSeconds(now - before), longestStep);
    clock += step;
    const double lightStep = std::exchange(lightResumeStep, false) ? std::min(step, resumeStep) : step;
    light.advance(lightHasSignal, isLightPowered, lightStep, roomEnergyTarget);
    meterEnv = followed(meterEnv, hasSignal && !isBypassed ? programTarget : 0, meter, step);
    ambienceEnv = followed(ambienceEnv, hasSignal ? ambienceTarget : 0, ambience, step);
}

}  // namespace lq
