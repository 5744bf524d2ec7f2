#pragma once

#include "AppState/Rules/Health/SoundVerdict.h"

#include <QColor>
#include <QString>

namespace lq {

class SoundCurve;
class SoundStatus;

/// The sound's verdict in one or two words, as the rail and the Sound section show it.
struct RailVerdict {
    QString text;
    QColor color;
};

/// A healthy sound is mint while the equalizer shapes it, and grey while it does not or the unequalized sound is
/// being auditioned.
[[nodiscard]] RailVerdict railVerdict(SoundVerdict verdict, bool isEqualizerInactive, bool isAuditioningBypass);

/// The same, with the facts of the status and the curve. Main thread.
[[nodiscard]] RailVerdict railVerdict(const SoundStatus& status, const SoundCurve& curve);

}  // namespace lq
