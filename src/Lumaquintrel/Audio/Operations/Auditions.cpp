/*
 * Lets the user hear something other than the chosen curve for a while: either no equalizer at
 * all, or another preset that is held. Both live in duties_->auditions, and starting one replaces
 * that whole value, so the two do not overlap. Each change is followed by applyCurve, and the
 * saved selection is not touched.
 */
#include "Lumaquintrel/Audio/AudioController.h"
#include "Lumaquintrel/Audio/ControllerDuties.h"

namespace lq {

bool AudioController::canCompare() const {
    return isEnabled() && !duties_->status.isEqualizerPaused();
}

bool AudioController::isAuditioningBypass() const {
    return duties_->auditions.isBypassing;
}

void AudioController::beginBypassAudition() {
    if (isAuditioningBypass())
        return;
    duties_->auditions = {.isBypassing = true};
    applyCurve();
    onFeatureUsed(UsageFeature::compare);
}

void AudioController::endBypassAudition() {
    // exchange tells whether a bypass was on, so a second call does not apply the curve again.
    if (std::exchange(duties_->auditions.isBypassing, false))
        applyCurve();
}

void AudioController::toggleBypassAudition() {
    // Ending comes first and does not ask canCompare, so a bypass can still be left when a new one
    // could not begin.
    if (isAuditioningBypass())
        endBypassAudition();
    else if (canCompare())
        beginBypassAudition();
}

void AudioController::toggleBypassAuditionFromKey(bool isAutoRepeat) {
    // A key that is kept down repeats, and would otherwise flip the bypass back and forth.
    if (!isAutoRepeat)
        toggleBypassAudition();
}

HoldToHear AudioController::hold() const {
    return {heldPreset() ? std::optional(heldPreset()->id) : std::nullopt};
}

const std::optional<EqualizerPreset>& AudioController::heldPreset() const {
    return duties_->auditions.heldPreset;
}

const std::optional<std::string>& AudioController::heldPresetTitle() const {
    return duties_->auditions.heldPresetTitle;
}

void AudioController::holdPreset(const EqualizerPreset& preset, const std::string& title) {
    // hold() gives a temporary, so only the answer of begin counts here. A refusal also ends a
    // hold that was under way.
    if (!hold().begin(preset.id, selectedPresetID(), canCompare() && !isAuditioningBypass())) {
        endPresetHold();
        return;
    }
    duties_->auditions = {.heldPreset = preset, .heldPresetTitle = title};
    applyCurve();
    onFeatureUsed(UsageFeature::holdToHear);
}

void AudioController::endPresetHold() {
    if (duties_->auditions.endHold())
        applyCurve();
}

}  // namespace lq
