#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lq::OutputDevicePicker {

/// One listed audio device.
struct Device {
    std::string uid;
    std::string name;
    bool operator==(const Device&) const = default;
};

enum class RowState { current, switching, available };

struct Row {
    std::string uid;
    std::string name;
    RowState state = RowState::available;
    bool operator==(const Row&) const = default;
};

/// One row for each UID, in name order.
[[nodiscard]] std::vector<Row> rows(const std::vector<Device>& devices, const std::optional<std::string>& currentUID,
                                    const std::optional<std::string>& switchingUID);

}  // namespace lq::OutputDevicePicker
