#pragma once

#include "AppState/Rules/Outputs/DeviceSwitchFailure.h"
#include "AppState/Rules/Outputs/OutputDevicePicker.h"

#include <optional>
#include <string>
#include <vector>

namespace lq {

/// The devices of one of the system's roles.
struct DeviceRoleState {
    std::vector<OutputDevicePicker::Device> devices;  ///< In the order in which the system lists them.
    std::optional<std::string> defaultUID;
    std::optional<std::string> switchTargetUID;  ///< The device that a switch is under way to.
    std::optional<DeviceSwitchFailure> switchFailure;

    bool operator==(const DeviceRoleState&) const = default;
};

}  // namespace lq
