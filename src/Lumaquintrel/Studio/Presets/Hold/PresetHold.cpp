#include "Lumaquintrel/Studio/Presets/Hold/PresetHold.h"

#include "AppState/Rules/Status/StudioNoticeCopy.h"
#include "Lumaquintrel/Audio/AudioController.h"
#include "Lumaquintrel/Studio/Presets/Page/PresetsPageFacts.h"

namespace lq::PresetHold {

Conditions conditionsOf(const AudioController& audio) {
    const auto& notice = audio.status().notice();
    return {.isWaitingForSound = audio.status().isWaitingForSound(),
            .isPaused = notice && isPaused(notice->kind),
            .isEnabled = audio.curve().isEnabled(),
            .hasOutput = PresetsPageFacts::currentOutputName(audio.devices()).has_value()};
}

std::optional<std::string> refusalReason(const Conditions& conditions) {
    if (conditions.isWaitingForSound)
        return std::string(StudioNoticeCopy::presetsCannotBeHeard);
    if (conditions.isPaused)
        return "The equalizer is paused for this output, so presets cannot be heard right now.";
    if (!conditions.isEnabled)
        return "Turn the equalizer on to hear presets.";
    if (!conditions.hasOutput)
        return "There is no output to hear it on right now.";
    return std::nullopt;
}

std::optional<std::string> refusalReason(const AudioController& audio) {
    return refusalReason(conditionsOf(audio));
}

std::string help(const std::optional<std::string>& refusal) {
    return refusal.value_or("Hold to hear it; let go to go back.");
}

std::string spokenHint(bool isHeard, const std::optional<std::string>& refusal) {
    if (isHeard)
        return "Hearing it. Activate to go back.";
    return refusal.value_or("Activate to hear it, then activate again to go back.");
}

void startHold(AudioController& audio, const AuditionSubject& subject) {
    const Conditions conditions = conditionsOf(audio);
    if (!conditions.hasOutput || conditions.isPaused)
        return;
    audio.curve().holdPreset(subject.preset, subject.holdTitle());
}

void endHold(SoundCurve& curve) {
    // The controller clears the hold and brings back the curve only when a preset was held.
    curve.endPresetHold();
}

}  // namespace lq::PresetHold
