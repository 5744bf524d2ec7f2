/*
 * Picks the palette colour for the output safety mark. Limiting and bypassed return at once, so
 * grey can only replace the mint of the protected state: limiting with an inactive equalizer is
 * still the danger colour. The second overload only gathers the two flags.
 */
#include "Lumaquintrel/Studio/Equalizer/Shared/SafetyTint.h"

#include "Lumaquintrel/Audio/Curve/SoundCurve.h"
#include "Lumaquintrel/Audio/Status/SoundStatus.h"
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

QColor safetyTint(StudioSafetyState state, const SoundStatus& status, const SoundCurve& curve) {
    return safetyTint(state, status.isEqualizerInactive(), curve.isAuditioningBypass());
}

}  // namespace lq
