/*
 * Turns the energy of the music into a light level and a band height. Each advance moves a held
 * peak, an envelope that follows it, a slow mean of the envelope and a presence that fades the
 * light in and out. The order matters, as each of the first three is computed from the one before.
 * The still variants skip this state and use a fixed reaction.
 */
#include "AppState/Rules/Appearance/RoomLight.h"

#include <algorithm>
#include <cmath>

namespace lq {
namespace {

constexpr double framesPerSecond = 60;
constexpr double longestStep = 0.25;
constexpr double envelopeFloor = 0.002;
constexpr double meanRate = 0.5;
constexpr double presenceRiseRate = 2;
constexpr double presenceFallSeconds = 1.5;
constexpr double stillReaction = 0.55;

double holdDropPerSecond(const RoomLightTuning& tuning) {
    return 1.8 * 56 / tuning.hold;
}

/// The share of the gap to its target that the envelope keeps in one frame.
double gapKeptPerFrame(const RoomLightTuning& tuning, bool isRising) {
    return isRising ? std::pow(0.91, 177.0 / tuning.rise) : std::pow(0.97799, 200.0 / tuning.fall);
}

double reactionOf(const RoomLight& light) {
    // A react of 100 gives the plain envelope; more exaggerates its distance from the mean. With
    // envelope 0.6, mean 0.4 and react 150, the result is 0.7.
    return std::clamp(light.envelope + (light.envelope - light.mean) * (light.tuning.react / 100.0 - 1), 0.0, 1.0);
}

double levelAt(double reaction, const RoomLightTuning& tuning) {
    return std::lerp(tuning.floor / 100.0, 1.0, reaction);
}

double bandHeightAt(double reaction, const RoomLightTuning& tuning) {
    return (tuning.base + tuning.swing * reaction) / 100;
}

}  // namespace

void RoomLight::advance(bool hasSignal, bool isPowered, double dt, double energy) {
    // A long pause counts as a quarter second at most, and a dt that is not finite as no time.
    const double step = std::isfinite(dt) ? std::clamp(dt, 0.0, longestStep) : 0;
    if (hasSignal && isPowered) {
        const double target = std::isfinite(energy) ? std::clamp(energy, 0.0, 1.0) : 0;
        // A louder target lifts the peak at once, while a quieter one lets it sink at a steady
        // rate.
        held = std::max(held - holdDropPerSecond(tuning) * step, target);
        presence = 1 + (presence - 1) * std::exp(-presenceRiseRate * step);
    } else {
        held = 0;
        presence = std::max(0.0, presence - step / presenceFallSeconds);
    }

    // The exponent is the step in frames, so a step of 1/30 s applies the factor twice and the
    // speed does not depend on the caller's rate.
    envelope = held + (envelope - held) * std::pow(gapKeptPerFrame(tuning, envelope < held), framesPerSecond * step);
    // The decay only approaches zero, so it is cut off here, which also resets the mean below.
    if (held == 0 && envelope < envelopeFloor)
        envelope = 0;
    mean = envelope == 0 ? 0 : mean + (envelope - mean) * (1 - std::exp(-meanRate * step));
}

double RoomLight::level() const {
    return presence > 0 ? std::clamp(presence * levelAt(reactionOf(*this), tuning), 0.0, 1.0) : 0;
}

double RoomLight::bandHeight() const {
    return bandHeightAt(reactionOf(*this), tuning);
}

double RoomLight::stillLevel(bool hasSignal, bool isPowered, const Tuning& tuning) {
    return hasSignal && isPowered ? levelAt(stillReaction, tuning) : 0;
}

double RoomLight::stillBandHeight(const Tuning& tuning) {
    return bandHeightAt(stillReaction, tuning);
}

}  // namespace lq
