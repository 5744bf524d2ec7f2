#pragma once

#include "Platform/Storage/Bundle.h"

#include <fmt/core.h>

namespace lq {

/// Names this build in diagnostics reports: "1.0.0 (1)".
[[nodiscard]] inline std::string buildIdentity() {
    return fmt::format("{} ({})", Bundle::version(), Bundle::buildNumber());
}

}  // namespace lq
