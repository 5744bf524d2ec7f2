#pragma once

#include <cstdint>
#include <optional>

namespace lq {

/// Watches a path that left processes on their own output until its first callback. On some devices such a path never
/// starts: the guard trips when a tapped process plays for three ticks in a row and still no callback has come.
class OwnOutputStartGuard {
public:
    /// Disarmed.
    OwnOutputStartGuard() = default;
    /// Armed until the path's callbacks exceed `callbacks`.
    explicit OwnOutputStartGuard(std::uint64_t callbacks) : armedCallbacks_(callbacks), lookNextTick_(true) {}

    /// Once a second: whether to find out if a tapped process plays, and `record` the answer.
    [[nodiscard]] bool shouldLook(std::uint64_t callbacks);

    /// True when the guard trips, which also disarms it.
    [[nodiscard]] bool record(bool tappedProcessPlays);

    /// A tapped process may have begun to play.
    void lookNextTick() { lookNextTick_ = armedCallbacks_.has_value(); }

private:
    std::optional<std::uint64_t> armedCallbacks_;
    int streak_ = 0;
    bool lookNextTick_ = false;
    int ticksSinceLook_ = 0;
};

}  // namespace lq
