/*
 * Turns the device list into name-ordered rows, each marked as current, switching or available.
 */
#include "AppState/Rules/Outputs/OutputDevicePicker.h"

#include "AppState/Rules/Outputs/NameOrder.h"

#include <set>

namespace lq::OutputDevicePicker {

std::vector<Row> rows(const std::vector<Device>& devices, const std::optional<std::string>& currentUID,
                      const std::optional<std::string>& switchingUID) {
    const auto stateOf = [&](const Device& device) {
        // Tested first, so a device that is both current and being switched to shows as current.
        // An absent UID matches no device.
        if (device.uid == currentUID)
            return RowState::current;
        return device.uid == switchingUID ? RowState::switching : RowState::available;
    };

    std::vector<Row> result;
    std::set<std::string> seen;
    for (const Device& device : devices) {
        // Where a UID is listed twice, the first device wins.
        if (seen.insert(device.uid).second)
            result.push_back({device.uid, device.name, stateOf(device)});
    }
    sortInNameOrder(result);
    return result;
}

}  // namespace lq::OutputDevicePicker
