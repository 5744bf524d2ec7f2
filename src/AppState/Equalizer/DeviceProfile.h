#pragma once

#include "Platform/Runtime/Clocks.h"

#include <string>

namespace lq {

/// The preset remembered for one output device.
struct DeviceProfile {
    std::string deviceUID;
    std::string deviceName;  ///< As last seen.
    std::string presetId;
    WallTime lastSeen;

    /// Whether it names its device in a way that the settings file can hold.
    [[nodiscard]] bool isValid() const;

    bool operator==(const DeviceProfile&) const = default;
};

/// An output device at the moment when a preset is bound to it.
struct OutputBinding {
    std::string deviceUID;
    std::string deviceName;
    WallTime lastSeen;
};

}  // namespace lq
