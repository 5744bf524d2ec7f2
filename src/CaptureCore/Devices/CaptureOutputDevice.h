#pragma once

#include "Platform/Audio/AudioObject.h"

#include <cstdint>
#include <optional>
#include <string>

namespace lq {

/// One audio device, as it is listed for a role.
struct CaptureOutputDevice {
    AudioObjectID id = noAudioObject;
    std::string uid;
    std::string name;
    std::uint32_t transportType = 0;          ///< One of `transport`; 0 when unknown.
    std::optional<std::uint32_t> dataSource;  ///< One of `dataSources`, on the role's side of the device.

    bool operator==(const CaptureOutputDevice&) const = default;
};

}  // namespace lq
