#pragma once

#include "Platform/Runtime/Clocks.h"

#include <optional>
#include <string>
#include <string_view>

namespace lq {

/// "2025-01-31T09:30:15Z": UTC, to the second.
[[nodiscard]] std::string iso8601Text(WallTime time);

/// Reads a date and time with "Z" or an offset such as "+02:00"; a fraction of a second is dropped.
/// A time outside the years 1900 to 2189 becomes the nearest inside, so that any two can be subtracted.
[[nodiscard]] std::optional<WallTime> parseIso8601(std::string_view text);

}  // namespace lq
