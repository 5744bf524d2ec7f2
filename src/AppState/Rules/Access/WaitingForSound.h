#pragma once

namespace lq::WaitingForSound {

struct Facts {
    bool permissionRequired = false;
    bool releaseIsSilentCapture = false;  ///< The kept release message is `SilentCaptureReleased`.
    bool releaseIsIncomplete = false;
    bool isListeningForSound = false;
    bool isEnabled = false;
    bool isAwaitingLicense = false;
    bool isAwaitingFirstAsk = false;
};

/// The equalizer is on, but paused until sound reaches it.
[[nodiscard]] constexpr bool isWaiting(const Facts& facts) {
    return facts.permissionRequired && facts.releaseIsSilentCapture && !facts.releaseIsIncomplete &&
           facts.isListeningForSound && facts.isEnabled && !facts.isAwaitingLicense && !facts.isAwaitingFirstAsk;
}

}  // namespace lq::WaitingForSound
