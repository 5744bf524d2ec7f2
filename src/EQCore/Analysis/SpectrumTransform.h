#pragma once

#include "Platform/Math/RealFourierTransform.h"

#include <cstddef>
#include <span>
#include <vector>

namespace lq {

/// Turns one `SpectrumHistory` ring into the levels of the display's bands. One thread at a time, and not the audio
/// thread.
class SpectrumTransform {
public:
    /// Throws `std::invalid_argument` unless `fftSize` is a power of two, and at least 2.
    explicit SpectrumTransform(std::size_t fftSize);

    /// `SpectrumDisplay::bandCount` frequencies, evenly spaced in pitch from 20 Hz to 20 kHz or as far as the rate
    /// goes.
    [[nodiscard]] static std::vector<double> bandCentreFrequencies(double sampleRate);

    /// The bands' levels in dBFS, smoothed but not tilted. `writeIndex` marks the oldest sample. Fewer than `fftSize`
    /// samples read as silence.
    [[nodiscard]] std::vector<float> transform(std::span<const float> samples, std::size_t writeIndex,
                                               double sampleRate);

    [[nodiscard]] std::size_t fftSize() const { return window_.size(); }

private:
    RealFourierTransform fourier_;
    std::vector<float> window_;
    float amplitudeScale_;  ///< Makes a full-scale sine at a bin's centre read 1.
    std::vector<float> windowed_;
    std::vector<float> binMagnitudes_;
};

}  // namespace lq
