#pragma once

#include <string_view>

namespace lq::EQCoreModule {

/// Qualifies this library's type names in error texts.
inline constexpr std::string_view name = "EQCore";

}  // namespace lq::EQCoreModule
