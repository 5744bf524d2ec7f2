#pragma once

#include "Platform/Runtime/SequenceLock.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <span>

namespace lq {

/// Hands one equalizer setting to the audio thread. One writer, one reader; neither ever waits.
class ParameterSnapshot {
public:
    /// A stereo coefficient block and the processor's three further values.
    static constexpr std::size_t capacity = 103;

    /// The reader's copy. A new one is older than any snapshot.
    struct Reading {
        SequenceLock::Generation generation = 0;
        std::array<double, capacity> values{};  ///< The first `coefficientCount()` are in use.
        bool isBypassed = false;
    };

    /// Fixes the number of values. Throws `GraphicEQError` unless it is 1 to `capacity`.
    ParameterSnapshot(std::span<const double> values, bool isBypassed);

    [[nodiscard]] std::size_t coefficientCount() const noexcept { return coefficientCount_; }

    /// Main thread. False, with nothing written, for another number of values than the snapshot holds.
    bool publish(std::span<const double> values, bool isBypassed) noexcept;

    /// Audio thread. False when nothing is new or a write is under way. In the second case `into` keeps its generation
    /// but its values may be torn, so act on them only after true.
    [[nodiscard]] bool readIfNewer(Reading& into) const noexcept;

private:
    SequenceLock lock_;
    std::array<std::atomic<double>, capacity> values_{};
    std::atomic<bool> isBypassed_{false};
    std::size_t coefficientCount_;
};

}  // namespace lq
