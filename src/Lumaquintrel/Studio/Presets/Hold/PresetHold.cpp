/*
 * Gathers what decides whether a preset can be heard into one plain value, words the reason when
 * it cannot, and passes the start and end of a hold on to the curve. Telling the reason and
 * starting a hold both go through that value, so they judge by the same facts. Nothing is kept
 * here between calls.
 */
#include "Lumaquintrel/Studio/Presets/Hold/PresetHold.h"

#include "AppState/Rules/Status/StudioNoticeCopy.h"
#include "Lumaquintrel/Audio/Curve/SoundCurve.h"
#include "Lumaquintrel/Audio/Devices/SoundDevices.h"
#include "Lumaquintrel/Audio/Status/SoundStatus.h"
#include "Lumaquintrel/Studio/Presets/Page/PresetsPageFacts.h"

namespace lq::PresetHold {

Conditions conditionsOf(const SoundDevices& devices, const SoundCurve& curve, const SoundStatus& status) {
    const auto& notice = status.notice();
    // Without a notice nothing counts as paused; its kind is read only once there is one.
    return {.isWaitingForSound = status.isWaitingForSound(),
            .isPaused = notice && isPaused(notice->kind),
            .isEnabled = curve.isEnabled(),
            .hasOutput = PresetsPageFacts::currentOutputName(devices).has_value()};
}

std::optional<std::string> refusalReason(const Conditions& conditions) {
    // The first match wins, so the order is the ranking: paused and switched off together give the
    // paused text, not the advice to turn the equalizer on.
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

std::optional<std::string> refusalReason(const SoundDevices& devices, const SoundCurve& curve,
                                         const SoundStatus& status) {
    return refusalReason(conditionsOf(devices, curve, status));
}

std::string help(const std::optional<std::string>& refusal) {
    return refusal.value_or("Hold to hear it; let go to go back.");
}

std::string spokenHint(bool isHeard, const std::optional<std::string>& refusal) {
    // Comes before the refusal, so that the way back is still told when a reason to refuse arises
    // during a hold.
    if (isHeard)
        return "Hearing it. Activate to go back.";
    return refusal.value_or("Activate to hear it, then activate again to go back.");
}

void startHold(const SoundDevices& devices, SoundCurve& curve, const SoundStatus& status,
               const AuditionSubject& subject) {
    const Conditions conditions = conditionsOf(devices, curve, status);
    // Narrower than `refusalReason`: a disabled equalizer does not stop the call here.
    if (!conditions.hasOutput || conditions.isPaused)
        return;
    curve.holdPreset(subject.preset, subject.holdTitle());
}

void endHold(SoundCurve& curve) {
    // The controller clears the hold and brings back the curve only when a preset was held.
    curve.endPresetHold();
}

}  // namespace lq::PresetHold
