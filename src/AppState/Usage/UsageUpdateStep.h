#pragma once

#include "Platform/Text/RawValue.h"

namespace lq {

/// The step at which an update failed.
enum class UsageUpdateStep { check, download, install };

constexpr auto rawValues(UsageUpdateStep) {
    return std::array{"check", "download", "install"};
}

}  // namespace lq
