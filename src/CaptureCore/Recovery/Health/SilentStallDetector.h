#pragma once

#include <cstdint>

namespace lq {

/// Notices a path that delivered audio and then fell silent. It is ticked once a second.
class SilentStallDetector {
public:
    static constexpr int stallSeconds = 30;

    explicit SilentStallDetector(std::uint64_t nonZeroBaseline = 0) : nonZeroBaseline_(nonZeroBaseline) {}

    /// True each time the silence after audio reaches a multiple of `stallSeconds`.
    bool tick(std::uint64_t nonZeroBufferCount);

    /// Counts no more silence until audio is heard again.
    void disarm();

    [[nodiscard]] bool hasHeardAudio() const { return hasHeardAudio_; }
    [[nodiscard]] bool heardAudioLastTick() const { return heardAudioLastTick_; }

private:
    bool hasHeardAudio_ = false;
    bool isArmed_ = false;
    int silentSeconds_ = 0;
    bool heardAudioLastTick_ = false;
    std::uint64_t nonZeroBaseline_;
};

}  // namespace lq
