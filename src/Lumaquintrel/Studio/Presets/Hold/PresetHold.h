#pragma once

#include "Lumaquintrel/Studio/Presets/Page/AuditionSubject.h"

#include <optional>
#include <string>

namespace lq {

class SoundCurve;
class SoundDevices;
class SoundStatus;

/// Hearing a preset or a correction for as long as a key or a button is held. The hold itself lives in the
/// controller; every way in which a gesture can end calls `endHold`, so no hold outlives its gesture.
namespace PresetHold {

/// What decides whether a hold may start.
struct Conditions {
    bool isWaitingForSound = false;
    /// The output is parked or waits for sound.
    bool isPaused = false;
    bool isEnabled = true;
    bool hasOutput = true;
};

[[nodiscard]] Conditions conditionsOf(const SoundDevices& devices, const SoundCurve& curve, const SoundStatus& status);

/// Why the Hold to Hear button is off just now, in the words of its help; none while a hold may start. When several
/// reasons apply, the one that the user can least do anything about is told.
[[nodiscard]] std::optional<std::string> refusalReason(const Conditions& conditions);
[[nodiscard]] std::optional<std::string> refusalReason(const SoundDevices& devices, const SoundCurve& curve,
                                                       const SoundStatus& status);

/// The button's tool tip.
[[nodiscard]] std::string help(const std::optional<std::string>& refusal);
/// What a screen reader says after the button's name: activating it toggles, since it cannot hold.
[[nodiscard]] std::string spokenHint(bool isHeard, const std::optional<std::string>& refusal);

/// Starts hearing the subject, unless there is no output or the equalizer is paused for it. The controller refuses
/// the rest itself: the equalizer off, a comparison under way, or the subject already playing.
void startHold(const SoundDevices& devices, SoundCurve& curve, const SoundStatus& status,
               const AuditionSubject& subject);

/// Ends a hold that is under way and brings back what plays; does nothing when there is none.
void endHold(SoundCurve& curve);

}  // namespace PresetHold
}  // namespace lq
