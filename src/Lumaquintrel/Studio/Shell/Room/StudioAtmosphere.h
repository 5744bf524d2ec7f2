#pragma once

#include "AppState/Rules/Appearance/RoomLight.h"
#include "Lumaquintrel/Studio/Shell/Room/StudioFloorMode.h"
#include "Platform/Runtime/Clocks.h"

#include <optional>

namespace lq {

/// The smoothed levels that the room, the caret gauge and the graph move by. Levels are in 0…1.
struct StudioAtmosphere {
    double meterEnv = 0;
    double ambienceEnv = 0;
    bool isBypassed = false;  ///< It silences `meterEnv`, but not the ambience.
    double programTarget = 0;
    double ambienceTarget = 0;
    bool hasSignal = false;

    double roomEnergyTarget = 0;
    bool isLightPowered = false;
    bool lightHasSignal = false;
    bool lightResumeStep = false;  ///< The light has stood still, so its next step is one frame at most.
    RoomLight light;
    StudioFloorMode floorMode;

    std::optional<Instant> lastTick;
    double clock = 0;  ///< Seconds of animation so far.

    /// Advances to `now`, by a quarter of a second at most. A time that is no later than the last changes nothing.
    void tick(Instant now);
};

}  // namespace lq
