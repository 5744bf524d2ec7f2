#pragma once

#include "Platform/Text/RawValue.h"

namespace lq {

/// The features whose use is counted in the usage statistics.
enum class UsageFeature { compare, holdToHear, importPreset, exportPreset, shortcut };

constexpr auto rawValues(UsageFeature) {
    return std::array{"compare", "holdToHear", "importPreset", "exportPreset", "shortcut"};
}

}  // namespace lq
