#pragma once

#include <atomic>
#include <concepts>
#include <cstdint>
#include <optional>

namespace lq {

/// Lets one writer hand several values to one reader as a whole, without either ever waiting. The values themselves
/// must be atomics, stored and loaded with the default ordering.
class SequenceLock {
public:
    /// Even while the values are stable, odd while the writer is inside. The first write makes it 2.
    using Generation = std::uint64_t;

    static constexpr bool isLockFree = std::atomic<Generation>::is_always_lock_free;

    void write(std::invocable auto storeValues) noexcept {
        ++generation_;
        storeValues();
        ++generation_;
    }

    /// The generation that `loadValues` last saw, whole. None when there is nothing newer than `lastSeen` or the writer
    /// kept getting in the way; whatever was loaded is then to be ignored.
    [[nodiscard]] std::optional<Generation> readIfNewer(Generation lastSeen,
                                                        std::invocable auto loadValues) const noexcept {
        for (int attempt = 0; attempt < maximumReadAttempts; ++attempt) {
            const Generation generation = generation_;
            if (generation == lastSeen) {
                break;
            }
            if (generation % 2 == 0) {
                loadValues();
                if (generation_ == generation) {
                    return generation;
                }
            }
        }
        return std::nullopt;
    }

private:
    /// The reader is an audio thread. It gives up rather than spin: the next buffer brings another chance.
    static constexpr int maximumReadAttempts = 3;

    std::atomic<Generation> generation_{0};
};

}  // namespace lq
