#pragma once

#include "Platform/Audio/TapDescription.h"

#include <fmt/core.h>

#include <string>
#include <string_view>

namespace lq {

/// A tap whose processes are heard only through whatever plays it.
[[nodiscard]] inline TapDescription mutedTap(std::string name, TapDescription description) {
    description.name = std::move(name);
    description.isMuted = true;
    return description;
}

/// As in `exclusive=false, mixdown=true, mono=false, muted=true, processes=2`.
[[nodiscard]] inline std::string describeFlags(const TapDescription& tap, std::string_view processesLabel) {
    return fmt::format("exclusive={}, mixdown={}, mono={}, muted={}, {}={}", tap.isExclusive, tap.isMixdown, tap.isMono,
                       tap.isMuted, processesLabel, tap.processes.size());
}

}  // namespace lq
