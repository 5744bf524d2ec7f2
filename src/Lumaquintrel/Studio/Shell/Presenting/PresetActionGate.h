#pragma once

#include "AppState/Equalizer/Editing/DraftReplacedNotice.h"
#include "Platform/Runtime/Timer.h"

namespace lq {

class AudioController;
class StudioNativeWindow;

/// Lets a value that is being typed land before a click acts on the curve or a preset.
class PresetActionGate {
public:
    PresetActionGate(AudioController& audio, StudioNativeWindow& window) : audio_(audio), window_(window) {}

    /// Ends text editing and runs `action` in a later turn, unless the typed value has replaced an earlier draft: the
    /// user gets to see that notice first.
    Timer commitThenAct(std::function<void()> action);

private:
    AudioController& audio_;
    StudioNativeWindow& window_;
    std::optional<DraftReplacedNotice> lastHandledDraftNotice_;
};

}  // namespace lq
