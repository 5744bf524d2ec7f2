/*
 * Turns the state of the sound, its curve and the host into the look, words and action of a power
 * control. The getters store nothing: each works out its answer from the current state whenever it
 * is asked. What `powerControl().press()` returns decides whether there is a button, which offer
 * the help and the spoken hint make, and what `press` does, so a change to one of these must be
 * matched in the others.
 */
#include "Lumaquintrel/Studio/Shell/Header/PowerPresenter.h"

#include "AppState/Rules/Status/StudioNoticeCopy.h"
#include "Lumaquintrel/Audio/AudioController.h"
#include "Lumaquintrel/DivuduvoControls/Look/StudioPalette.h"
#include "Lumaquintrel/Studio/Shell/StudioHost.h"

namespace lq {
namespace {

using Press = PowerControl::Press;

// Begins with a space because `help` joins it straight onto the reason. For the two presses that
// offer no remedy it is empty, and the reason stands alone.
const char* helpSuffix(Press press) {
    switch (press) {
    case Press::checkAgain: return " Click to check again.";
    case Press::restartAudio: return " Click to restart audio.";
    case Press::toggle:
    case Press::nothing: break;
    }
    return "";
}

}  // namespace

void PowerPresenter::appear() {
    follow(audio().statusChanged, services().host.accessibilityChanged, services().host.shortcutChanged);
}

bool PowerPresenter::isButton() const {
    return soundStatus().powerControl().press() != Press::nothing;
}

bool PowerPresenter::isLive() const {
    return !soundStatus().powerControl().isDormant();
}

bool PowerPresenter::isLit() const {
    return isLive() && soundCurve().isEnabled();
}

// The curve is asked first, so a limiter still engaged while the curve is off does not show.
// Dormancy plays no part here; that is left to `isLit`.
QColor PowerPresenter::faceColor() const {
    if (!soundCurve().isEnabled())
        return StudioPalette::keyFill;
    return soundStatus().isLimiterEngaged() ? StudioPalette::caution : StudioPalette::accent;
}

QString PowerPresenter::caption() const {
    const bool namesLimiting = services().host.accessibility().differentiatesWithoutColor;
    return toQt(soundStatus().powerControl().word(soundStatus().isLimiterEngaged(), namesLimiting));
}

QStringList PowerPresenter::keyCaps() const {
    const auto& shortcut = services().host.shortcut();
    return shortcut && isLive() ? toQt(shortcut->displayParts()) : QStringList{};
}

// The first match wins: waiting for sound hides even a trouble, and a trouble hides the state of
// the curve and limiter.
QString PowerPresenter::help() const {
    if (soundStatus().isWaitingForSound())
        return toQt(StudioNoticeCopy::waitingForSoundHelp);
    if (const auto reason = trouble())
        return toQt(*reason + helpSuffix(soundStatus().powerControl().press()));
    if (!soundCurve().isEnabled())
        return "You are hearing the original signal. Click to turn the equalizer on.";
    if (soundStatus().isLimiterEngaged())
        return "On. The limiter is shaping peaks above −1 dBFS. Click to turn the equalizer off.";
    return "The equalizer is shaping your sound. Click to turn it off.";
}

// Missing permission outranks a watchdog stop, which outranks other notices.
std::optional<std::string> PowerPresenter::trouble() const {
    const auto& notice = soundStatus().notice();
    if (soundStatus().systemAudioPermissionState() == SystemAudioPermissionState::required)
        return "System audio access is off; the equalizer is not running.";
    if (soundStatus().watchdogStoppedMessage()) {
        // The notice's own words are used here whatever its kind.
        return notice ? notice->detail
                      : "The safety watchdog stopped the equalizer; your Mac is playing audio without it.";
    }
    // While the control is live, an audio notice is no trouble, and `help` goes on to its ordinary
    // texts.
    if (notice && isAboutAudio(notice->kind) && !isLive())
        return notice->detail;
    return std::nullopt;
}

QString PowerPresenter::spokenValue() const {
    return toQt(soundStatus().powerControl().word(soundStatus().isLimiterEngaged()));
}

QString PowerPresenter::spokenHint() const {
    const auto& shortcut = services().host.shortcut();
    switch (soundStatus().powerControl().press()) {
    case Press::checkAgain: return "Checks system audio access again.";
    case Press::restartAudio: return "Restarts audio.";
    case Press::toggle: return shortcut ? toQt("Shortcut: " + shortcut->displayText()) : QString{};
    case Press::nothing: break;
    }
    return {};
}

void PowerPresenter::press() {
    switch (soundStatus().powerControl().press()) {
    case Press::toggle: soundCurve().setEnabled(!soundCurve().isEnabled()); break;
    case Press::checkAgain: soundStatus().checkAgain(); break;
    case Press::restartAudio: soundStatus().restartAudio(); break;
    case Press::nothing: break;
    }
}

}  // namespace lq
