#pragma once

#include "Platform/Text/RawValue.h"

namespace lq {

/// The Studio's pages, as the usage statistics name them.
enum class UsagePage { equalizer, mixer, presets, devices, settings };

constexpr auto rawValues(UsagePage) {
    return std::array{"equalizer", "mixer", "presets", "devices", "settings"};
}

}  // namespace lq
