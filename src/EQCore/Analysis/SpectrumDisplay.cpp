/*
 * Maps the bins of a transform to the bands on screen and shapes the resulting levels. `fftSize`
 * picks a transform length for the sample rate, and `bandMagnitudes` needs that same length and
 * rate to place its bands on the bins. `smoothed` and `applyTilt` then work on one level per band.
 * All functions are free of state and return new lists, leaving their input untouched.
 */
#include "EQCore/Analysis/SpectrumDisplay.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace lq::SpectrumDisplay {
namespace {

constexpr double baseSampleRate = 48000;

/// Keeps a position off the DC bin and within `bins`.
double usablePosition(double position, std::span<const float> bins) {
    // The comparison is written so that a NaN also gives 1. `bins` must not be empty, or the size
    // minus one would wrap around; a single bin gives position 0.
    return std::min(position > 1 ? position : 1, static_cast<double>(bins.size() - 1));
}

float interpolatedMagnitude(std::span<const float> bins, double centre) {
    const double position = usablePosition(centre, bins);
    const auto below = static_cast<std::size_t>(position);
    // At the last bin there is no neighbour above, so the bin is blended with itself. Position
    // 10.25 takes three quarters of bin 10 and one quarter of bin 11.
    const std::size_t above = std::min(below + 1, bins.size() - 1);
    return std::lerp(bins[below], bins[above], static_cast<float>(position - std::floor(position)));
}

float rmsMagnitude(std::span<const float> bins, double lowerEdge, double upperEdge) {
    // Rounding outwards includes bins that are only partly covered: edges 10.4 and 12.2 take the
    // four bins 10 to 13.
    const auto first = static_cast<std::size_t>(usablePosition(std::floor(lowerEdge), bins));
    const auto last = static_cast<std::size_t>(usablePosition(std::ceil(upperEdge), bins));
    const auto covered = bins.subspan(first, last - first + 1);
    double sumOfSquares = 0;
    for (const double magnitude : covered) {
        sumOfSquares += magnitude * magnitude;
    }
    return static_cast<float>(std::sqrt(sumOfSquares / static_cast<double>(covered.size())));
}

}  // namespace

int octaveShift(double sampleRate) {
    if (!std::isfinite(sampleRate) || sampleRate <= baseSampleRate) {
        return 0;
    }
    // Rounds up, so 88.2 kHz counts as one octave like 96 kHz, and both get 8192 points.
    return std::min(static_cast<int>(std::ceil(std::log2(sampleRate / baseSampleRate))), maximumOctaveShift);
}

std::size_t fftSize(double sampleRate) {
    return baseFFTSize << octaveShift(sampleRate);
}

std::size_t fftSize(double sampleRate, std::size_t ringCapacity) {
    std::size_t size = fftSize(sampleRate);
    // Halving keeps the size a power of two and ends at the base size at the latest. At 192 kHz, a
    // ring of 16384 brings 16384 down to 8192.
    while (size > std::max(baseFFTSize, ringCapacity / 2)) {
        size /= 2;
    }
    return size;
}

std::vector<float> bandMagnitudes(std::span<const float> binMagnitudes, std::span<const double> bandCentres,
                                  std::size_t fftSize, double sampleRate) {
    std::vector<float> magnitudes(bandCentres.size());
    // Invalid input, including a NaN rate, gives a zero for each band, so the result has the
    // length of `bandCentres` either way.
    if (!(sampleRate > 0) || fftSize < 2 || binMagnitudes.empty()) {
        return magnitudes;
    }
    // A real transform has `fftSize / 2 + 1` distinct bins, up to half the sample rate; anything
    // beyond them is ignored.
    const auto bins = binMagnitudes.first(std::min(binMagnitudes.size(), fftSize / 2 + 1));
    const auto inBins = [&](double frequencyHz) { return frequencyHz * static_cast<double>(fftSize) / sampleRate; };

    for (std::size_t band = 0; band < bandCentres.size(); ++band) {
        // Neighbours meet at their geometric mean; the outermost bands end at their own centres.
        const double centre = bandCentres[band];
        // Centres are expected in rising order. Those at 1000 and 2000 Hz meet near 1414 Hz, which
        // is bin 120.7 for 4096 points at 48 kHz.
        const double lowerEdge = inBins(band == 0 ? centre : std::sqrt(bandCentres[band - 1] * centre));
        const double upperEdge =
            inBins(band + 1 == bandCentres.size() ? centre : std::sqrt(centre * bandCentres[band + 1]));
        // A single band has both edges at its centre, hence no width, and is interpolated there.
        magnitudes[band] = upperEdge - lowerEdge >= 1 ? rmsMagnitude(bins, lowerEdge, upperEdge)
                                                      : interpolatedMagnitude(bins, (lowerEdge + upperEdge) / 2);
    }
    return magnitudes;
}

std::vector<float> smoothed(std::span<const float> levels) {
    // Signed, because `band - reach` is negative for the first bands.
    constexpr std::ptrdiff_t reach = 3;
    std::vector<float> result(levels.begin(), levels.end());
    const std::ptrdiff_t count = std::ssize(levels);
    if (count < 2 * reach + 1) {
        return result;
    }
    for (std::ptrdiff_t band = 0; band < count; ++band) {
        const std::ptrdiff_t first = std::max<std::ptrdiff_t>(band - reach, 0);
        const std::ptrdiff_t last = std::min(band + reach, count - 1);
        float weightedSum = 0;
        float totalWeight = 0;
        for (std::ptrdiff_t neighbour = first; neighbour <= last; ++neighbour) {
            // The weights run 1, 2, 3, 4, 3, 2, 1 and add up to 16. Band 0 has only 4, 3, 2, 1, so
            // dividing by the actual total of 10 keeps the ends from sagging.
            const auto weight = static_cast<float>(reach + 1 - std::abs(neighbour - band));
            weightedSum += weight * levels[neighbour];
            totalWeight += weight;
        }
        result[band] = weightedSum / totalWeight;
    }
    return result;
}

std::vector<float> applyTilt(std::span<const float> levels, std::span<const double> bandCentres) {
    std::vector<float> result(levels.begin(), levels.end());
    if (levels.size() != bandCentres.size()) {
        return result;
    }
    for (std::size_t band = 0; band < result.size(); ++band) {
        // The logarithm needs a positive centre; others keep their level. 2000 Hz gains about 3
        // dB, 500 Hz loses as much, and 1000 Hz stays.
        if (bandCentres[band] > 0) {
            result[band] += static_cast<float>(std::log2(bandCentres[band] / tiltPivotHz)) * tiltDBPerOctave;
        }
    }
    return result;
}

}  // namespace lq::SpectrumDisplay
