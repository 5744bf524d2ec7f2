#pragma once

#include "Platform/Audio/AudioObject.h"

#include <optional>
#include <string>

namespace lq::pipewire {

/// What the server knows about the program behind a stream. Any text may be empty.
struct ClientIdentity {
    std::optional<ProcessID> localProcess;  ///< None in a sandbox or on another machine, where its pid is not ours.
    std::string sandboxID;                  ///< A Flatpak's application id.
    std::string applicationID;
    std::string applicationName;
    std::string binaryName;
    std::string iconName;

    bool operator==(const ClientIdentity&) const = default;
};

}  // namespace lq::pipewire
