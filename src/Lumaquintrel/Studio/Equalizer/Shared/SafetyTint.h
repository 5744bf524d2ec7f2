#pragma once

#include "Lumaquintrel/Studio/Shell/Chassis/ChassisRules.h"

#include <QColor>

namespace lq {

class AudioController;

/// The colour of the output safety mark: salmon while limiting, a pale grey when bypassed, and mint while protecting,
/// but grey while the equalizer is inactive or the unequalized sound is being auditioned.
[[nodiscard]] QColor safetyTint(StudioSafetyState state, bool isEqualizerInactive, bool isAuditioningBypass);

/// The same, with the controller's facts. Main thread.
[[nodiscard]] QColor safetyTint(StudioSafetyState state, const AudioController& audio);

}  // namespace lq
