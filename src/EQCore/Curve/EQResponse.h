#pragma once

#include "EQCore/Curve/ParametricEQFilter.h"

#include <span>
#include <vector>

/// What a curve does to the sound, worked out from its filters. Not for the audio thread: these allocate.
namespace lq::EQResponse {

/// Auto gain judges every curve at this rate, so that a preset is as loud on one device as on the next.
inline constexpr double referenceSampleRate = 48000.0;

/// The filters' summed level at one frequency. Filters at or above the Nyquist frequency add nothing, and a frequency
/// beyond it is read just below it. 0 unless the frequency and the rate are positive.
[[nodiscard]] double responseDB(std::span<const ParametricEQFilter> filters, double frequencyHz, double sampleRate);

/// `responseDB` at each of the frequencies, with the filters designed once for them all.
[[nodiscard]] std::vector<double> responseDB(std::span<const ParametricEQFilter> filters,
                                             std::span<const double> frequenciesHz, double sampleRate);

/// How much louder the filters make a signal with equal energy in every octave, K-weighted as in ITU-R BS.1770.
[[nodiscard]] double loudnessChangeDB(std::span<const ParametricEQFilter> filters, double sampleRate);

/// The highest level between 20 Hz and 20 kHz; never negative.
[[nodiscard]] double peakDB(std::span<const ParametricEQFilter> filters, double sampleRate);

/// The largest gain of a coefficient block from DC to the Nyquist frequency; 1 when it is less, or not finite.
[[nodiscard]] double maximumLinearGain(std::span<const double> block, int channelCount, double sampleRate);

/// The factor per frame by which a coefficient block's longest ringing dies away, in 0...1.
[[nodiscard]] double largestPoleRadius(std::span<const double> block, int channelCount);

}  // namespace lq::EQResponse
