#pragma once

#include <optional>
#include <vector>

namespace lq {

/// The lowest and the highest sample of each column of a wave.
struct WaveColumns {
    std::vector<float> lows;
    std::vector<float> highs;

    bool operator==(const WaveColumns&) const = default;
};

/// The string that a wave leaves swinging when the sound stops.
struct OutputPluck {
    static constexpr double duration = 1.5;

    double elapsed = 0;   ///< Seconds since the sound stopped.
    float amplitude = 0;  ///< Points.

    bool operator==(const OutputPluck&) const = default;
};

/// The curve that lifts quiet values for drawing: sign(v) · |v|^0.65.
[[nodiscard]] float shapedForDrawing(float value);

/// Scales one wave after another so that music fills about half the height whatever its level, and follows its
/// loudness with a fast rise and a slow fall.
class WaveShaper {
public:
    /// The columns as they are drawn, in −1…1; none when they are silent. Samples must be finite. `time` is in seconds;
    /// after a gap of more than half a second, or at a time that is not finite, nothing is smoothed.
    [[nodiscard]] WaveColumns shape(WaveColumns columns, double time);

    [[nodiscard]] float loudness() const { return loudness_; }  ///< 0…1.

    /// The pluck `elapsed` seconds after the sound stopped, while it lasts. The louder the sound was, the wider it is.
    [[nodiscard]] std::optional<OutputPluck> pluck(double elapsed, float scale) const;

    bool operator==(const WaveShaper&) const = default;

private:
    [[nodiscard]] std::optional<double> advanceTo(double time);
    [[nodiscard]] float followPeak(float peak, std::optional<double> step);
    void followLoudness(float scaledPeak, std::optional<double> step);

    float gainReference_ = 0;
    float loudness_ = 0;
    float lastSoundLoudness_ = 0;
    std::optional<double> lastFrameTime_;
};

}  // namespace lq
