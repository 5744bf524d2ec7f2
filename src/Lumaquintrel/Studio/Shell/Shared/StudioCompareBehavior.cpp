/*
 * Drives a Compare key from the sound curve's bypass audition, which holds the state, so nothing
 * is stored here. A pointer uses `setPressed` to begin and end the audition, while `toggle` flips
 * it. The help and hint texts explain the key, or say why there is nothing to compare.
 */
#include "Lumaquintrel/Studio/Shell/Shared/StudioCompareBehavior.h"

#include "AppState/Rules/Status/StudioNoticeCopy.h"
#include "Lumaquintrel/Audio/AudioController.h"

namespace lq {

void StudioCompareBehavior::appear() {
    follow(audio().statusChanged);
}

bool StudioCompareBehavior::isEnabled() const {
    return soundCurve().canCompare() || isHeld();
}

bool StudioCompareBehavior::isHeld() const {
    return soundCurve().isAuditioningBypass();
}

QString StudioCompareBehavior::help() const {
    return toQt(whyNothingToCompare().value_or("Hold to hear the original. Let go to return to the equalizer."));
}

QString StudioCompareBehavior::hint() const {
    // Comes before the reasons below, because a running audition can still be ended when there is
    // nothing left to compare.
    if (isHeld())
        return "Bypassed. Activate to restore the equalizer.";
    return toQt(whyNothingToCompare().value_or("Activate to bypass the equalizer, then activate again to restore it."));
}

void StudioCompareBehavior::setPressed(bool isPressed) {
    if (isPressed)
        soundCurve().beginBypassAudition();
    else
        soundCurve().endBypassAudition();
}

void StudioCompareBehavior::toggle() {
    soundCurve().toggleBypassAudition();
}

std::optional<std::string_view> StudioCompareBehavior::whyNothingToCompare() const {
    // The first reason that applies is the one given, so waiting for sound hides a pause, and a
    // pause hides the switch being off.
    if (soundStatus().isWaitingForSound())
        return StudioNoticeCopy::nothingToCompare;
    if (soundStatus().notice() && isPaused(soundStatus().notice()->kind))
        return "The equalizer is paused for this output, so there is nothing to compare.";
    if (!soundCurve().isEnabled())
        return "The equalizer is off, so there is nothing to compare.";
    return std::nullopt;
}

}  // namespace lq
