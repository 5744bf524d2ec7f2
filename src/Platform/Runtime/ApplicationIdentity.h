/*
 * Holds the application's name and its reverse-domain identifier as compile-time constants.
 */
#pragma once

#include <string_view>

namespace lq {

inline constexpr std::string_view applicationName = "Lumaquintrel";
inline constexpr std::string_view applicationIdentifier = "com.quelvarin.Lumaquintrel";

}  // namespace lq
