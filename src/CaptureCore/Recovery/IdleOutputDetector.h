#pragma once

namespace lq {

enum class IdleOutputAction { none, rest, restDidNotHold };

/// Notices I/O that runs on with nothing to hear. A rest rebuilds the path so that it waits for the next sound; where
/// the I/O runs again regardless, resting is given up. It is ticked once a second.
class IdleOutputDetector {
public:
    enum class Phase { counting, checkingRest, off };

    static constexpr int restAfterSeconds = 120;
    static constexpr int restCheckSeconds = 5;

    IdleOutputDetector() = default;
    explicit IdleOutputDetector(bool hasHeardAudio) : hasHeardAudio_(hasHeardAudio) {}

    [[nodiscard]] IdleOutputAction tick(bool ioAdvanced, bool heardAudio);

    /// Takes the rest that `tick` offered. One that is not taken is offered again two minutes later.
    void beginRest();

    /// Answers `restDidNotHold`. Another app that plays explains the running I/O; otherwise resting is off for good.
    void endFailedRest(bool anotherAppIsPlaying);

    [[nodiscard]] Phase phase() const { return phase_; }
    [[nodiscard]] bool hasHeardAudio() const { return hasHeardAudio_; }

    bool operator==(const IdleOutputDetector&) const = default;

private:
    void enter(Phase phase);

    Phase phase_ = Phase::counting;
    int seconds_ = 0;  ///< Of silence while counting, since the rest while checking it.
    bool hasHeardAudio_ = false;
};

}  // namespace lq
