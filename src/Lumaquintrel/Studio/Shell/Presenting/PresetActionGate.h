#pragma once

#include "AppState/Equalizer/Editing/DraftReplacedNotice.h"
#include "Platform/Runtime/Signal.h"
#include "Platform/Runtime/Timer.h"

#include <vector>

namespace lq {

class Scheduler;
class SoundCurve;
class StudioNativeWindow;

/// Lets a value that is being typed land before a click acts on the curve or a preset.
class PresetActionGate {
public:
    /// All must outlive it.
    PresetActionGate(const SoundCurve& curve, Scheduler& scheduler, StudioNativeWindow& window);

    /// Ends text editing and runs `action` in a later turn, unless the typed value has replaced an earlier draft: the
    /// user gets to see that notice first.
    Timer commitThenAct(std::function<void()> action);

private:
    const SoundCurve& curve_;
    Scheduler& scheduler_;
    StudioNativeWindow& window_;
    std::optional<DraftReplacedNotice> lastHandledDraftNotice_;
    /// The notice as it was before the press of the click now under way ended the typing: that click is to be judged
    /// by what its own commit raised.
    std::optional<std::optional<DraftReplacedNotice>> noticeBeforeClick_;
    std::vector<Subscription> subscriptions_;
};

}  // namespace lq
