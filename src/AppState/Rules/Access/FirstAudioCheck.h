#pragma once

#include <cstdint>
#include <functional>
#include <variant>

namespace lq {

/// Judges a start whose access to system audio is not proven. The permission cannot be read; the only proof of it is
/// sound arriving through the tap. Step it once a second for as long as it answers `Waiting`.
class FirstAudioCheck {
public:
    static constexpr int silentSecondsToDecide = 5;
    static constexpr int notRunningSecondsToGiveUp = 10;

    struct Waiting {
        bool operator==(const Waiting&) const = default;
    };

    struct Heard {
        bool operator==(const Heard&) const = default;
    };

    struct GaveUp {
        bool operator==(const GaveUp&) const = default;
    };

    /// Access is most likely off.
    struct SilentWhileAnotherAppPlayed {
        int seconds;
        bool operator==(const SilentWhileAnotherAppPlayed&) const = default;
    };

    /// Every verdict but `Waiting` is final.
    using Verdict = std::variant<Waiting, Heard, GaveUp, SilentWhileAnotherAppPlayed>;

    /// What the pipeline reports this second.
    struct Evidence {
        bool isRunning = false;
        std::uint64_t callbackCount = 0;
        std::uint64_t nonZeroBufferCount = 0;
        bool isFollowingDefaultOutput = false;
        bool hasPendingOutputTransition = false;
        bool isSetAside = false;  ///< Parked on an unsupported output.

        bool operator==(const Evidence&) const = default;
    };

    using PlayingTest = std::function<bool(const Evidence&)>;

    explicit FirstAudioCheck(std::uint64_t previousCallbackCount) : previousCallbackCount_(previousCallbackCount) {}

    /// `anotherAppIsPlaying` is asked only in a second in which the callbacks advanced and brought silence.
    Verdict tick(const Evidence& evidence, const PlayingTest& anotherAppIsPlaying);

    [[nodiscard]] const Verdict& verdict() const { return verdict_; }

    bool operator==(const FirstAudioCheck&) const = default;

private:
    Verdict judge(const Evidence& evidence, const PlayingTest& anotherAppIsPlaying);

    int consecutiveSilentSeconds_ = 0;
    int secondsNotRunning_ = 0;
    Verdict verdict_;
    std::uint64_t previousCallbackCount_;
};

}  // namespace lq
