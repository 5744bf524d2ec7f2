#pragma once

#include "AppState/Rules/Appearance/RoomLight.h"
#include "Lumaquintrel/Studio/Shell/Room/StudioFloorMode.h"

namespace lq {

/// The band of light that rises from the bottom of the room.
struct StudioFloorLayer {
    double opacity = 0;
    double height = 0;  ///< As a fraction of the room's.

    [[nodiscard]] static StudioFloorLayer of(const StudioFloorMode& mode, const RoomLight& light);

    bool operator==(const StudioFloorLayer&) const = default;
};

}  // namespace lq
