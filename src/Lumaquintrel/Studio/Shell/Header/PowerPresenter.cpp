#include "Lumaquintrel/Studio/Shell/Header/PowerPresenter.h"

#include "AppState/Rules/Status/StudioNoticeCopy.h"
#include "Lumaquintrel/Audio/AudioController.h"
#include "Lumaquintrel/DivuduvoControls/Look/StudioPalette.h"
#include "Lumaquintrel/Studio/Shell/StudioHost.h"

namespace lq {
namespace {

using Press = PowerControl::Press;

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
    return audio().powerControl().press() != Press::nothing;
}

bool PowerPresenter::isLive() const {
    return !audio().powerControl().isDormant();
}

bool PowerPresenter::isLit() const {
    return isLive() && audio().isEnabled();
}

QColor PowerPresenter::faceColor() const {
    if (!audio().isEnabled())
        return StudioPalette::keyFill;
    return audio().isLimiterEngaged() ? StudioPalette::caution : StudioPalette::accent;
}

QString PowerPresenter::caption() const {
    const bool namesLimiting = services().host.accessibility().differentiatesWithoutColor;
    return toQt(audio().powerControl().word(audio().isLimiterEngaged(), namesLimiting));
}

QStringList PowerPresenter::keyCaps() const {
    const auto& shortcut = services().host.shortcut();
    return shortcut && isLive() ? toQt(shortcut->displayParts()) : QStringList{};
}

QString PowerPresenter::help() const {
    if (audio().isWaitingForSound())
        return toQt(StudioNoticeCopy::waitingForSoundHelp);
    if (const auto reason = trouble())
        return toQt(*reason + helpSuffix(audio().powerControl().press()));
    if (!audio().isEnabled())
        return "You are hearing the original signal. Click to turn the equalizer on.";
    if (audio().isLimiterEngaged())
        return "On. The limiter is shaping peaks above −1 dBFS. Click to turn the equalizer off.";
    return "The equalizer is shaping your sound. Click to turn it off.";
}

std::optional<std::string> PowerPresenter::trouble() const {
    const auto& notice = audio().notice();
    if (audio().systemAudioPermissionState() == SystemAudioPermissionState::required)
        return "System audio access is off; the equalizer is not running.";
    if (audio().watchdogStoppedMessage()) {
        return notice ? notice->detail
                      : "The safety watchdog stopped the equalizer; your Mac is playing audio without it.";
    }
    if (notice && isAboutAudio(notice->kind) && !isLive())
        return notice->detail;
    return std::nullopt;
}

QString PowerPresenter::spokenValue() const {
    return toQt(audio().powerControl().word(audio().isLimiterEngaged()));
}

QString PowerPresenter::spokenHint() const {
    const auto& shortcut = services().host.shortcut();
    switch (audio().powerControl().press()) {
    case Press::checkAgain: return "Checks system audio access again.";
    case Press::restartAudio: return "Restarts audio.";
    case Press::toggle: return shortcut ? toQt("Shortcut: " + shortcut->displayText()) : QString{};
    case Press::nothing: break;
    }
    return {};
}

void PowerPresenter::press() {
    switch (audio().powerControl().press()) {
    case Press::toggle: audio().setEnabled(!audio().isEnabled()); break;
    case Press::checkAgain: audio().checkAgain(); break;
    case Press::restartAudio: audio().restartAudio(); break;
    case Press::nothing: break;
    }
}

}  // namespace lq
