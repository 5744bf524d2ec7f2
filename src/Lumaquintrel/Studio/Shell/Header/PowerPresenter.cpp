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
    return audio().status().powerControl().press() != Press::nothing;
}

bool PowerPresenter::isLive() const {
    return !audio().status().powerControl().isDormant();
}

bool PowerPresenter::isLit() const {
    return isLive() && audio().curve().isEnabled();
}

QColor PowerPresenter::faceColor() const {
    if (!audio().curve().isEnabled())
        return StudioPalette::keyFill;
    return audio().status().isLimiterEngaged() ? StudioPalette::caution : StudioPalette::accent;
}

QString PowerPresenter::caption() const {
    const bool namesLimiting = services().host.accessibility().differentiatesWithoutColor;
    return toQt(audio().status().powerControl().word(audio().status().isLimiterEngaged(), namesLimiting));
}

QStringList PowerPresenter::keyCaps() const {
    const auto& shortcut = services().host.shortcut();
    return shortcut && isLive() ? toQt(shortcut->displayParts()) : QStringList{};
}

QString PowerPresenter::help() const {
    if (audio().status().isWaitingForSound())
        return toQt(StudioNoticeCopy::waitingForSoundHelp);
    if (const auto reason = trouble())
        return toQt(*reason + helpSuffix(audio().status().powerControl().press()));
    if (!audio().curve().isEnabled())
        return "You are hearing the original signal. Click to turn the equalizer on.";
    if (audio().status().isLimiterEngaged())
        return "On. The limiter is shaping peaks above −1 dBFS. Click to turn the equalizer off.";
    return "The equalizer is shaping your sound. Click to turn it off.";
}

std::optional<std::string> PowerPresenter::trouble() const {
    const auto& notice = audio().status().notice();
    if (audio().status().systemAudioPermissionState() == SystemAudioPermissionState::required)
        return "System audio access is off; the equalizer is not running.";
    if (audio().status().watchdogStoppedMessage()) {
        return notice ? notice->detail
                      : "The safety watchdog stopped the equalizer; your Mac is playing audio without it.";
    }
    if (notice && isAboutAudio(notice->kind) && !isLive())
        return notice->detail;
    return std::nullopt;
}

QString PowerPresenter::spokenValue() const {
    return toQt(audio().status().powerControl().word(audio().status().isLimiterEngaged()));
}

QString PowerPresenter::spokenHint() const {
    const auto& shortcut = services().host.shortcut();
    switch (audio().status().powerControl().press()) {
    case Press::checkAgain: return "Checks system audio access again.";
    case Press::restartAudio: return "Restarts audio.";
    case Press::toggle: return shortcut ? toQt("Shortcut: " + shortcut->displayText()) : QString{};
    case Press::nothing: break;
    }
    return {};
}

void PowerPresenter::press() {
    switch (audio().status().powerControl().press()) {
    case Press::toggle: audio().curve().setEnabled(!audio().curve().isEnabled()); break;
    case Press::checkAgain: audio().status().checkAgain(); break;
    case Press::restartAudio: audio().status().restartAudio(); break;
    case Press::nothing: break;
    }
}

}  // namespace lq
