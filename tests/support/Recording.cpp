/*
 * Measures tones in interleaved samples by correlating them with a rotating phasor. The median and
 * the loudness time cut the recording into short slices and measure each one's first channel.
 */
#include "support/Recording.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace lq {

double Recording::amplitudeAt(double frequency, std::size_t channel) const {
    constexpr double turn = 2 * std::numbers::pi;
    const auto frames = static_cast<double>(frameCount());
    std::complex<double> sum;
    double windowSum = 0;
    for (std::size_t frame = 0; frame < frameCount(); ++frame) {
        const auto position = static_cast<double>(frame);
        // The Hann window fades both ends out, so a tone that does not fit a whole number of
        // cycles leaks less into others. The half frame keeps the weights above zero, so their sum
        // is zero only for an empty recording.
        const double hann = 0.5 - 0.5 * std::cos(turn * (position + 0.5) / frames);
        sum += hann * sample(frame, channel) * std::polar(1.0, -turn * frequency * position / sampleRate);
        windowSum += hann;
    }
    // A real tone has half its amplitude at the positive frequency, hence the factor 2.
    return windowSum == 0 ? 0 : 2 * std::abs(sum) / windowSum;
}

double Recording::medianAmplitudeAt(double frequency) const {
    constexpr Duration stretch = 50ms;
    std::vector<double> amplitudes;
    for (Duration start{}; start + stretch <= duration(); start += stretch)
        amplitudes.push_back(slice(start, stretch).amplitudeAt(frequency));
    if (amplitudes.empty())
        return 0;
    std::ranges::nth_element(amplitudes, amplitudes.begin() + static_cast<std::ptrdiff_t>(amplitudes.size() / 2));
    // One second has 20 stretches, and index 10 still finds a sounding one when ten dropped out. A
    // remainder below 50 ms is ignored.
    return amplitudes[amplitudes.size() / 2];
}

// Half the reference gives about -6 dB, silence minus infinity.
double Recording::decibelsAt(double frequency, double referenceAmplitude, std::size_t channel) const {
    return 20 * std::log10(amplitudeAt(frequency, channel) / referenceAmplitude);
}

Duration Recording::timeLouderThan(double amplitude, double frequency) const {
    constexpr Duration step = 10ms;
    Duration total{};
    for (Duration start{}; start + step <= duration(); start += step) {
        if (slice(start, step).amplitudeAt(frequency) > amplitude)
            total += step;
    }
    return total;
}

float Recording::peak() const {
    float largest = 0;
    for (const float value : samples) {
        // std::max would pass over a NaN, as comparisons with it are false.
        if (std::isnan(value))
            return value;
        largest = std::max(largest, std::abs(value));
    }
    return largest;
}

// Both ends are rounded to whole frames before the channels are counted in, so slices start on the
// first channel and adjoining ones share no frame. At 48 kHz in stereo, 50 ms is frame 2400,
// sample 4800. The length may not be negative.
Recording Recording::slice(Duration start, Duration length) const {
    const auto sampleAt = [this](Duration time) {
        const double frame =
            std::clamp(std::round(toSeconds(time) * sampleRate), 0.0, static_cast<double>(frameCount()));
        return samples.begin() + static_cast<std::ptrdiff_t>(frame * static_cast<double>(channelCount));
    };
    return {sampleRate, channelCount, {sampleAt(start), sampleAt(start + length)}};
}

}  // namespace lq
