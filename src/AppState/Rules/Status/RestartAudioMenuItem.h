#pragma once

#include <string_view>

namespace lq {

/// The status menu's item. Where it cannot be chosen, its title says why.
struct RestartAudioMenuItem {
    struct Facts {
        bool permissionRequired = false;
        bool isAwaitingLicense = false;
        bool isRebuildPending = false;
        bool isRunningDiagnostics = false;
        bool isRunning = false;
        bool isOutputParked = false;
        bool powerOffersRestart = false;  ///< A press on the power control would restart audio.
        bool isWaitingForSound = false;
    };

    std::string_view title;
    bool isEnabled = false;

    [[nodiscard]] static RestartAudioMenuItem from(const Facts& facts);

    bool operator==(const RestartAudioMenuItem&) const = default;
};

}  // namespace lq
