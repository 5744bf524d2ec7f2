#pragma once

#include <optional>
#include <string_view>

namespace lq {

/// Whether the audio path came back between two looks at it.
struct AudioPathReentry {
    bool wasRunning = false;
    bool isRunning = false;

    [[nodiscard]] constexpr bool isReentry() const { return !wasRunning && isRunning; }

    [[nodiscard]] constexpr bool isReentryOnSameDevice(std::optional<std::string_view> previousDeviceUID,
                                                       std::optional<std::string_view> currentDeviceUID) const {
        return isReentry() && previousDeviceUID && previousDeviceUID == currentDeviceUID;
    }
};

}  // namespace lq
