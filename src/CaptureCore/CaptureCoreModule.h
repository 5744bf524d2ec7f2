/*
 * Gives the module's name as a compile-time constant that including files share as one definition.
 */
#pragma once

#include <string_view>

namespace lq::CaptureCoreModule {

inline constexpr std::string_view name = "CaptureCore";

}  // namespace lq::CaptureCoreModule
