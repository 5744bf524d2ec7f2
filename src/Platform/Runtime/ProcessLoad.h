#pragma once

#include "Platform/Runtime/Clocks.h"

#include <cstdint>
#include <optional>

/// What this process costs. Each figure is absent when the system does not tell it.
namespace lq::ProcessLoad {

/// Of all its threads, since it began.
[[nodiscard]] std::optional<Duration> cpuTime();

/// The memory that is its own, in use or swapped out. Code and files that it shares with others are not counted.
[[nodiscard]] std::optional<std::uint64_t> footprintBytes();

}  // namespace lq::ProcessLoad
