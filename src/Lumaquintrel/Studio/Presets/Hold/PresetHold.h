#pragma once

#include "Lumaquintrel/Studio/Presets/Page/AuditionSubject.h"

#include <optional>
#include <string>

namespace lq {

class AudioController;

/// Hearing a preset or a correction for as long as a key or a button is held. The hold itself lives in the
/// controller; every way in which a gesture can end calls `endHold`, so no hold outlives its gesture.
namespace PresetHold {

/// Why the Hold to Hear button is off just now, in the words of its help; none while a hold may start.
[[nodiscard]] std::optional<std::string> refusalReason(const AudioController& audio);

/// Starts hearing the subject, unless there is no output or the equalizer is paused for it. The controller refuses
/// the rest itself: the equalizer off, a comparison under way, or the subject already playing.
void startHold(AudioController& audio, const AuditionSubject& subject);

/// Ends a hold that is under way and brings back what plays; does nothing when there is none.
void endHold(AudioController& audio);

}  // namespace PresetHold
}  // namespace lq
