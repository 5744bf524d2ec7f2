#pragma once

#include "Platform/Runtime/SequenceLock.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <span>

namespace lq {

/// Bus 0 and fifteen app buses.
inline constexpr std::size_t maximumBusCount = 16;

/// Gains only attenuate. Not-a-number is not valid.
[[nodiscard]] constexpr bool isValidGain(float gain) {
    return gain >= 0 && gain <= 1;
}

/// Hands one set of bus gains to the audio thread. One writer, one reader; neither ever waits.
class GainSnapshot {
public:
    /// The reader's copy. A new one is older than any snapshot.
    struct Reading {
        SequenceLock::Generation generation = 0;
        std::array<float, maximumBusCount> gains{};
    };

    /// Fixes the number of gains. Throws `std::invalid_argument` unless it is 1 to `maximumBusCount`.
    explicit GainSnapshot(std::span<const float> gains);

    /// Main thread. False, with nothing written, for another number of gains than the snapshot holds.
    bool publish(std::span<const float> gains);

    /// Audio thread. Keeps `into` when nothing is new or a write is under way.
    [[nodiscard]] bool readIfNewer(Reading& into) const noexcept;

private:
    SequenceLock lock_;
    std::array<std::atomic<float>, maximumBusCount> gains_{};
    const std::size_t count_;
};

}  // namespace lq
