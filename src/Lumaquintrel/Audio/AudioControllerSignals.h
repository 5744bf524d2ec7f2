#pragma once

#include "AppState/Rules/Status/StudioNotice.h"
#include "AppState/Usage/UsageFeature.h"
#include "CaptureEvents/CaptureRebuildReason.h"
#include "Platform/Runtime/Signal.h"

#include <optional>

namespace lq {

/// What the audio controller tells its observers: at once, and after the change. A topic may be told more than once
/// for one change. What moves with the music is told by the feeds in Meters/, never here.
struct AudioControllerSignals {
    /// The equalizer's state, the selection, the undo history, the power switch, or an audition.
    Signal<> curveChanged;
    /// The output in use and its format, the lists, defaults, switches and volumes, or what is hidden.
    Signal<> devicesChanged;
    /// App volumes, routes, hidden apps, the mixer's notices, or its buses.
    Signal<> mixerChanged;
    /// The notice, permission, power control, limiter, health or diagnostics. Also told when the power switch or the
    /// bypass audition changes, so it alone is enough for anything that is tinted or dimmed by the equalizer's state.
    Signal<> statusChanged;
    /// The choices about what is shown, and what is on screen.
    Signal<> displayChanged;

    /// Told once for each new value.
    Signal<std::optional<StudioNotice>> noticeChanged;
    /// The window calls it too, for the features that only it knows of.
    Signal<UsageFeature> onFeatureUsed;
    /// Once in a run: the path has delivered audio for ten seconds with no rebuild pending.
    Signal<> onSoundSettled;
    Signal<CaptureRebuildReason> onOutputRebuilt;
};

}  // namespace lq
