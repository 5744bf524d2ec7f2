#pragma once

#include <cstdint>
#include <random>

namespace lq::soak {

/// Every choice of a run comes from its seed, so that the same seed makes the same run.
using Random = std::mt19937_64;

/// A phase's result: how many of its checks failed.
struct Outcome {
    int misses = 0;
};

/// Sound, device and server faults, one after another, each followed by the equalized sound coming back by itself.
[[nodiscard]] Outcome runFaults(std::uint64_t seed, int count);
/// Kills while the settings are being saved, each followed by a launch that must read what was stored.
[[nodiscard]] Outcome runKills(std::uint64_t seed, int count);

}  // namespace lq::soak
