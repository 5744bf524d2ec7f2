#pragma once

#include "CaptureCore/Devices/SystemDeviceRole.h"

#include <optional>
#include <string>
#include <vector>

namespace lq {

struct RecordedPreviewAction {
    enum class Kind {
        openLink,
        runDiagnostics,
        copyReport,
        welcomeContinue,
        checkAgain,
        uninstall,
        restartAudio,
        licenseAgree,
        licenseQuit,
        licenseDone,
        usageYes,
        usageNo,
        listenForSound,
    };

    Kind kind{};
    std::string url;  ///< Of `openLink`.

    bool operator==(const RecordedPreviewAction&) const = default;
};

struct RecordedDeviceWrite {
    SystemDeviceRole role{};
    std::string uid;
    std::optional<float> volume;  ///< Without one, the device was to become the role's default.

    bool operator==(const RecordedDeviceWrite&) const = default;
};

/// In the preview run, what would change the system is kept here and not done.
struct PreviewRun {
    bool isActive = false;
    std::vector<RecordedPreviewAction> actions;
    std::vector<RecordedDeviceWrite> deviceWrites;

    /// Both answer whether it was recorded, in which case the caller does not do it.
    bool intercepts(const RecordedPreviewAction& action) {
        if (isActive)
            actions.push_back(action);
        return isActive;
    }

    bool interceptsWrite(const RecordedDeviceWrite& write) {
        if (isActive)
            deviceWrites.push_back(write);
        return isActive;
    }
};

}  // namespace lq
