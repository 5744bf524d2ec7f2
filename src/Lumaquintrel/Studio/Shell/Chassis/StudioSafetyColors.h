#pragma once

#include "Lumaquintrel/DivuduvoControls/Look/StudioPalette.h"
#include "Lumaquintrel/Studio/Shell/Chassis/ChassisRules.h"

namespace lq {

/// The colour of the level in the gauge and of the trace in the output panel.
[[nodiscard]] constexpr QColor stateColor(StudioSafetyState state, QColor protectedColor) {
    switch (state) {
    case StudioSafetyState::protected_: return protectedColor;
    case StudioSafetyState::limiting: return StudioPalette::caution;
    case StudioSafetyState::bypassed: break;
    }
    return StudioPalette::inactive;
}

/// A state that QML hands over as a number; an unknown one looks bypassed.
[[nodiscard]] constexpr StudioSafetyState safetyStateFrom(int state) {
    return state >= 0 && state <= 2 ? static_cast<StudioSafetyState>(state) : StudioSafetyState::bypassed;
}

}  // namespace lq
