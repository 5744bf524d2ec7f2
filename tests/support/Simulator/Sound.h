#pragma once

#include <functional>
#include <span>

namespace lq {

/// A sine wave, the same on both channels.
struct Tone {
    double frequency = 1000;
    double amplitude = 0.25;
};

/// What a simulated app sends: stereo, at whatever rate it is asked for.
class Sound {
public:
    using Waveform = std::function<float(double seconds, int channel)>;

    /// Digital silence.
    Sound() = default;
    Sound(Tone tone);
    explicit Sound(Waveform waveform);

    /// Adds the stretch that begins at `seconds` to interleaved stereo frames.
    void addTo(std::span<float> frames, double seconds, double sampleRate) const;

private:
    std::function<void(std::span<float>, double, double)> add_;
};

}  // namespace lq
