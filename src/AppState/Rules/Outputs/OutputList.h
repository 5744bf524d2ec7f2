#pragma once

#include "AppState/Equalizer/DeviceProfile.h"
#include "AppState/Rules/Outputs/HiddenOutputs.h"
#include "AppState/Rules/Outputs/OutputDevicePicker.h"
#include "Platform/Runtime/Clocks.h"

#include <optional>
#include <string>
#include <vector>

/// The devices page's outputs: those that are present, and those that only a device profile remembers.
namespace lq::OutputList {

enum class State { playing, switching, connected, away };

struct Row {
    std::string uid;
    std::string name;
    State state = State::connected;
    std::string presetID;       ///< Its profile's, or else the active preset.
    bool hasOwnPreset = false;  ///< It has a profile.
    std::optional<WallTime> lastSeen;

    bool operator==(const Row&) const = default;
};

/// Each in name order.
struct Sections {
    std::vector<Row> connected;
    std::vector<Row> remembered;
    std::vector<Row> hidden;  ///< Present or not. The output that plays is never here.

    /// The connected rows, then the remembered ones.
    [[nodiscard]] std::vector<Row> shownRows() const;

    bool operator==(const Sections&) const = default;
};

[[nodiscard]] Sections sections(const std::vector<OutputDevicePicker::Device>& devices,
                                const std::optional<std::string>& currentUID,
                                const std::optional<std::string>& switchingUID,
                                const std::vector<DeviceProfile>& profiles, const std::string& activePresetID,
                                const HiddenOutputs& hidden);

}  // namespace lq::OutputList
