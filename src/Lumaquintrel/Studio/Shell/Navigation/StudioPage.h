#pragma once

#include "Platform/Text/RawValue.h"

namespace lq {

enum class StudioPage { equalizer, mixer, presets, devices, settings };

/// They are the titles of the tabs too.
constexpr auto rawValues(StudioPage) {
    return std::array{"Equalizer", "Mixer", "Presets", "Devices", "Settings"};
}

}  // namespace lq
