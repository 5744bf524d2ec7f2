#pragma once

#include "Lumaquintrel/Studio/Shell/Chassis/ChassisRules.h"

#include <QColor>

namespace lq {

class SoundCurve;
class SoundStatus;

/// The colour of the output safety mark: salmon while limiting, a pale grey when bypassed, and mint while protecting,
/// but grey while the equalizer is inactive or the unequalized sound is being auditioned.
[[nodiscard]] QColor safetyTint(StudioSafetyState state, bool isEqualizerInactive, bool isAuditioningBypass);

/// The same, with the facts of the status and the curve. Main thread.
[[nodiscard]] QColor safetyTint(StudioSafetyState state, const SoundStatus& status, const SoundCurve& curve);

}  // namespace lq
