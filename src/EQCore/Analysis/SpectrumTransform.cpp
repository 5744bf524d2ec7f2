/*
 * Turns one ring of samples into smoothed band levels. Each call unrolls the ring from its oldest
 * sample while applying the window, takes the Fourier transform, and reduces the bin magnitudes to
 * bands before scaling them and converting them to decibels. The window and its scale are fixed at
 * construction, but the scratch vectors are rewritten by every call, so calls on one object must
 * not overlap.
 */
#include "EQCore/Analysis/SpectrumTransform.h"

#include "EQCore/Analysis/SpectrumDisplay.h"
#include "Platform/Math/ScopedFlushToZero.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace lq {
namespace {

// Divides by the size and not by size − 1, so the window continues seamlessly into its next
// period: a size of 4 gives 0, 0.5, 1, 0.5.
std::vector<float> periodicHannWindow(std::size_t size) {
    std::vector<float> window(size);
    for (std::size_t index = 0; index < size; ++index) {
        const double phase = 2 * std::numbers::pi * static_cast<double>(index) / static_cast<double>(size);
        window[index] = static_cast<float>(0.5 - 0.5 * std::cos(phase));
    }
    return window;
}

// The floor of 1e-7, or −140 dB, keeps the logarithm away from zero. In this argument order
// std::max also replaces a NaN with the floor.
float levelDB(float amplitude) {
    constexpr float smallestAmplitude = 1e-7F;
    return std::clamp(20 * std::log10(std::max(smallestAmplitude, amplitude)), SpectrumDisplay::lowestLevelDB, 0.0F);
}

}  // namespace

// The scale reads window_, which must therefore stay declared before it. A Hann window sums to
// half its size, so 4096 points give 2 / 2048; the factor 2 makes up for the half of a sine's
// amplitude that lies at negative frequencies.
SpectrumTransform::SpectrumTransform(std::size_t fftSize)
    : fourier_(fftSize), window_(periodicHannWindow(fftSize)),
      amplitudeScale_(static_cast<float>(2 / std::accumulate(window_.begin(), window_.end(), 0.0))), windowed_(fftSize),
      binMagnitudes_(fftSize / 2 + 1) {}

std::vector<double> SpectrumTransform::bandCentreFrequencies(double sampleRate) {
    constexpr double bottomHz = 20;
    constexpr double ceilingHz = 20000;
    const double reachableHz = 0.5 * sampleRate * 0.98;
    // Stays 2 % below the Nyquist frequency: 32 kHz tops out at 15680 Hz, while 44.1 kHz could
    // reach 21609 Hz and is held to 20 kHz. A very low rate collapses all bands onto 20 Hz rather
    // than reversing their order.
    const double topHz = reachableHz < ceilingHz ? std::max(reachableHz, bottomHz) : ceilingHz;

    std::vector<double> centres(SpectrumDisplay::bandCount);
    for (std::size_t band = 0; band < centres.size(); ++band) {
        centres[band] =
            bottomHz * std::pow(topHz / bottomHz, static_cast<double>(band) / (SpectrumDisplay::bandCount - 1));
    }
    return centres;
}

std::vector<float> SpectrumTransform::transform(std::span<const float> samples, std::size_t writeIndex,
                                                double sampleRate) {
    const std::size_t size = fftSize();
    if (samples.size() < size) {
        // NOLINTNEXTLINE(modernize-return-braced-init-list): braces would make a list of these two values
        return std::vector<float>(SpectrumDisplay::bandCount, SpectrumDisplay::lowestLevelDB);
    }
    const ScopedFlushToZero flushToZero;
    for (std::size_t index = 0; index < size; ++index) {
        windowed_[index] = samples[(writeIndex + index) & (size - 1)] * window_[index];
    }
    std::ranges::transform(fourier_.forward(windowed_), binMagnitudes_.begin(),
                           [](std::complex<float> bin) { return std::abs(bin); });

    std::vector<float> bands =
        SpectrumDisplay::bandMagnitudes(binMagnitudes_, bandCentreFrequencies(sampleRate), size, sampleRate);
    for (float& band : bands) {
        band = levelDB(band * amplitudeScale_);
    }
    return SpectrumDisplay::smoothed(bands);
}

}  // namespace lq
