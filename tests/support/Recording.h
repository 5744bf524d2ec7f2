#pragma once

#include "Platform/Runtime/Clocks.h"

#include <cstddef>
#include <vector>

namespace lq {

/// What a device sounded, and the measurements that tests judge it by.
struct Recording {
    double sampleRate = 48000;
    std::size_t channelCount = 2;
    std::vector<float> samples;  ///< Interleaved.

    [[nodiscard]] std::size_t frameCount() const { return channelCount == 0 ? 0 : samples.size() / channelCount; }
    [[nodiscard]] Duration duration() const { return fromSeconds(static_cast<double>(frameCount()) / sampleRate); }
    [[nodiscard]] float sample(std::size_t frame, std::size_t channel = 0) const {
        return samples.at(frame * channelCount + channel);
    }

    /// The amplitude of a steady tone. Tones at least 4 / `duration` apart are told apart.
    [[nodiscard]] double amplitudeAt(double frequency, std::size_t channel = 0) const;

    /// The amplitude of a tone that may drop out now and then: the median of its 50 ms stretches, which short dropouts
    /// do not move. Tones must be 100 Hz apart.
    [[nodiscard]] double medianAmplitudeAt(double frequency) const;

    /// How far a steady tone lies above `referenceAmplitude`, in dB.
    [[nodiscard]] double decibelsAt(double frequency, double referenceAmplitude = 1, std::size_t channel = 0) const;

    /// For how long, in steps of 10 ms, the tone was louder than `amplitude`.
    [[nodiscard]] Duration timeLouderThan(double amplitude, double frequency) const;

    /// The largest magnitude in any channel; NaN when there is one.
    [[nodiscard]] float peak() const;
    [[nodiscard]] bool isSilent() const { return peak() == 0; }

    /// As much of that stretch as there is.
    [[nodiscard]] Recording slice(Duration start, Duration length) const;
    [[nodiscard]] Recording first(Duration length) const { return slice(Duration::zero(), length); }
    [[nodiscard]] Recording last(Duration length) const { return slice(duration() - length, length); }
};

}  // namespace lq
