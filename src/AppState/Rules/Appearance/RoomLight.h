#pragma once

#include "AppState/Rules/Appearance/RoomLightTuning.h"

namespace lq {

/// The light in the Studio's room, which follows the music. All its levels are in 0…1.
struct RoomLight {
    using Tuning = RoomLightTuning;

    double held = 0;      ///< The energy, held against short dips.
    double envelope = 0;  ///< Follows `held` smoothly.
    double mean = 0;      ///< A slow average of `envelope`.
    double presence = 0;  ///< Fades in with signal, and out without.
    Tuning tuning;

    /// One display frame of `dt` seconds. A step longer than a quarter of a second counts as that.
    void advance(bool hasSignal, bool isPowered, double dt, double energy);
    /// Keeps the tuning.
    void reset() { *this = {.tuning = tuning}; }

    [[nodiscard]] double level() const;
    /// As a fraction of the room's height.
    [[nodiscard]] double bandHeight() const;

    /// What to show while the light does not animate.
    [[nodiscard]] static double stillLevel(bool hasSignal, bool isPowered, const Tuning& tuning = {});
    [[nodiscard]] static double stillBandHeight(const Tuning& tuning = {});

    /// Whether frames are needed: for as long as there is signal, and until the level has faded after it.
    [[nodiscard]] static bool isMoving(bool hasSignal, bool isStill, double value) {
        return !isStill && (hasSignal || value > 0);
    }

    bool operator==(const RoomLight&) const = default;
};

}  // namespace lq
