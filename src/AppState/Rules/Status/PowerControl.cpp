/*
 * Reduces the facts about licence, permission, pipeline and notice to one of five states, from
 * which the button's word and the effect of a press are both derived. The order of the tests
 * decides when several facts hold at once: licence, waiting, permission, watchdog, then the
 * notice.
 */
#include "AppState/Rules/Status/PowerControl.h"

namespace lq {

PowerControl PowerControl::from(const Facts& facts) {
    if (facts.isAwaitingLicense)
        return {SetAside{}};
    // Must come before the permission test, because listening for sound can go on while permission
    // is still required.
    if (facts.isWaitingForSound)
        return {Waiting{}};
    if (facts.permissionRequired) {
        if (facts.isAwaitingFirstAsk)
            return {SetAside{}};
        // After an incomplete release no recovery is offered, so a press does nothing.
        return {facts.releaseIsIncomplete ? Stopped{} : Stopped{Recovery::checkAgain}};
    }

    const bool offersRestart = facts.noticeAction == StudioNotice::Action::restartAudio;
    const PowerControl stopped{offersRestart ? Stopped{Recovery::restartAudio} : Stopped{}};
    const PowerControl live{Live{facts.isEnabled}};
    if (facts.watchdogStopped)
        return stopped;
    if (!facts.noticeKind)
        return live;

    using enum StudioNotice::Kind;
    switch (*facts.noticeKind) {
    case audioStopped:
    case audioFailure: return stopped;
    // A switched-off equalizer reads "Off" here, not "Paused", since the output is not what keeps
    // it off.
    case parkedOutput: return facts.isEnabled ? PowerControl{Paused{}} : PowerControl{SetAside{}};
    case waitingForSound: return {Waiting{}};
    case recovering: return facts.isRunning ? live : PowerControl{SetAside{}};
    // Trouble with the settings file leaves the audio path, and so the button, as it was.
    case settingsNotSaved:
    case settingsUnreadable:
    case settingsChangedOutside: break;
    }
    return live;
}

std::string_view PowerControl::word(bool isLimiting, bool showsLimiting) const {
    if (std::holds_alternative<Stopped>(state))
        return "Stopped";
    if (std::holds_alternative<Paused>(state) || std::holds_alternative<Waiting>(state))
        return "Paused";
    if (const auto* live = std::get_if<Live>(&state); live && live->isEnabled)
        return isLimiting && showsLimiting ? "Limiting" : "On";
    return "Off";
}

PowerControl::Press PowerControl::press() const {
    // A live path toggles even while disabled, which is how it gets switched on again.
    if (std::holds_alternative<Live>(state))
        return Press::toggle;
    if (std::holds_alternative<Waiting>(state))
        return Press::checkAgain;
    if (const auto* stopped = std::get_if<Stopped>(&state); stopped && stopped->recovery)
        return stopped->recovery == Recovery::checkAgain ? Press::checkAgain : Press::restartAudio;
    return Press::nothing;
}

}  // namespace lq
