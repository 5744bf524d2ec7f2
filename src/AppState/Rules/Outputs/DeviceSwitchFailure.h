#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lq {

/// The system's three default devices.
enum class DeviceSlot { output, input, soundEffects };

/// What the devices page shows under a slot whose switch, or whose list, went wrong.
struct DeviceSwitchFailure {
    std::string title;
    std::string detail;
    std::optional<std::string> retryUID;  ///< The device to try again, where that makes sense.

    [[nodiscard]] static DeviceSwitchFailure failed(DeviceSlot slot, std::string_view deviceName, std::string detail,
                                                    std::optional<std::string> retryUID);
    /// The system will not let the slot have that device; `detail` says why.
    [[nodiscard]] static DeviceSwitchFailure refused(DeviceSlot slot, std::string_view deviceName, std::string detail,
                                                     std::optional<std::string> retryUID);
    /// The system took the request but never made the switch.
    [[nodiscard]] static DeviceSwitchFailure unfinished(DeviceSlot slot, std::string_view deviceName,
                                                        std::optional<std::string> retryUID);
    /// The slot's devices could not be listed.
    [[nodiscard]] static DeviceSwitchFailure unreadable(DeviceSlot slot, std::string detail);

    bool operator==(const DeviceSwitchFailure&) const = default;
};

}  // namespace lq
