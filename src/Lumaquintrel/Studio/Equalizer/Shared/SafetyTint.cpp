#include "Lumaquintrel/Studio/Equalizer/Shared/SafetyTint.h"

#include "Lumaquintrel/Audio/AudioController.h"
#include "Lumaquintrel/DivuduvoControls/Look/StudioPalette.h"

namespace lq {

QColor safetyTint(StudioSafetyState state, bool isEqualizerInactive, bool isAuditioningBypass) {
    switch (state) {
    case StudioSafetyState::limiting: return StudioPalette::danger;
    case StudioSafetyState::bypassed: return StudioPalette::bypassedTint;
    case StudioSafetyState::protected_: break;
    }
    return isEqualizerInactive || isAuditioningBypass ? StudioPalette::inactive : StudioPalette::accent;
}

QColor safetyTint(StudioSafetyState state, const AudioController& audio) {
    return safetyTint(state, audio.status().isEqualizerInactive(), audio.curve().isAuditioningBypass());
}

}  // namespace lq
