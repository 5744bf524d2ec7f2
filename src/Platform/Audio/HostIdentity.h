#pragma once

#include "Platform/Audio/AudioObject.h"

#include <optional>
#include <string>

namespace lq {

/// Who this process is, and what it runs on.
struct HostIdentity {
    ProcessID processID = 0;
    std::optional<std::string> bundleIdentifier;
    std::optional<std::string> launchServicesIdentifier;  ///< The identifier that the system launched it under.
    std::string bundlePath;                               ///< Ends in ".app" when it runs from its bundle.
    std::string operatingSystemVersion;

    /// The answers for the running program.
    [[nodiscard]] static HostIdentity current();
};

}  // namespace lq
