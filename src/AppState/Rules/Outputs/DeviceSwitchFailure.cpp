/*
 * Builds the title, detail and retry device shown when a device slot goes wrong. The failures of a
 * switch all go through `failed`, which joins the slot's opening words and the device name, so
 * their titles read alike whatever the cause; only the detail differs.
 */
#include "AppState/Rules/Outputs/DeviceSwitchFailure.h"

namespace lq {
namespace {

struct Titles {
    // Ends in a space, since the device name is appended directly.
    std::string beforeDeviceName;
    std::string unreadable;
};

Titles titlesOf(DeviceSlot slot) {
    switch (slot) {
    case DeviceSlot::output: return {"Couldn’t switch to ", "Couldn’t read the outputs"};
    case DeviceSlot::input: return {"Couldn’t switch the input to ", "Couldn’t read the inputs"};
    case DeviceSlot::soundEffects: return {"Couldn’t move alerts to ", "Couldn’t read where alerts play"};
    }
    // Reached only by a value outside the enumerators; the titles are then empty.
    return {};
}

}  // namespace

DeviceSwitchFailure DeviceSwitchFailure::failed(DeviceSlot slot, std::string_view deviceName, std::string detail,
                                                std::optional<std::string> retryUID) {
    return {titlesOf(slot).beforeDeviceName.append(deviceName), std::move(detail), std::move(retryUID)};
}

DeviceSwitchFailure DeviceSwitchFailure::refused(DeviceSlot slot, std::string_view deviceName, std::string detail,
                                                 std::optional<std::string> retryUID) {
    return failed(slot, deviceName, std::move(detail), std::move(retryUID));
}

DeviceSwitchFailure DeviceSwitchFailure::unfinished(DeviceSlot slot, std::string_view deviceName,
                                                    std::optional<std::string> retryUID) {
    return failed(slot, deviceName, "macOS didn’t finish the switch.", std::move(retryUID));
}

DeviceSwitchFailure DeviceSwitchFailure::unreadable(DeviceSlot slot, std::string detail) {
    // No device was being switched to here, so there is none to retry.
    return {titlesOf(slot).unreadable, std::move(detail), std::nullopt};
}

}  // namespace lq
