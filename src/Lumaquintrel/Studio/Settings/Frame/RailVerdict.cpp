/*
 * Turns the sound's verdict into the rail's text and colour; the second overload only collects the
 * facts for the first.
 */
#include "Lumaquintrel/Studio/Settings/Frame/RailVerdict.h"

#include "Lumaquintrel/Audio/Curve/SoundCurve.h"
#include "Lumaquintrel/Audio/Status/SoundStatus.h"
#include "Lumaquintrel/DivuduvoControls/Look/QtText.h"
#include "Lumaquintrel/DivuduvoControls/Look/StudioPalette.h"

namespace lq {

RailVerdict railVerdict(SoundVerdict verdict, bool isEqualizerInactive, bool isAuditioningBypass) {
    const QString text = toQt(title(verdict));
    switch (verdict) {
    case SoundVerdict::checkFailed:
    case SoundVerdict::recentMutes: return {text, StudioPalette::danger};
    case SoundVerdict::recentDropouts: return {text, StudioPalette::caution};
    // Only a healthy verdict looks at the two flags. With the equalizer off, a healthy sound turns
    // grey, while recent dropouts keep the caution colour.
    case SoundVerdict::healthy:
        return {text, isEqualizerInactive || isAuditioningBypass ? StudioPalette::inactive : StudioPalette::accent};
    default: return {text, StudioPalette::textTertiary};
    }
}

RailVerdict railVerdict(const SoundStatus& status, const SoundCurve& curve) {
    return railVerdict(status.soundVerdict(), status.isEqualizerInactive(), curve.isAuditioningBypass());
}

}  // namespace lq
