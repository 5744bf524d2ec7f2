#pragma once

#include <cstddef>
#include <span>
#include <vector>

/// How a transform's bins become the bands that are drawn.
namespace lq::SpectrumDisplay {

inline constexpr std::size_t bandCount = 64;
/// The level of every band in an empty spectrum frame.
inline constexpr float floorDB = -78;
/// The lowest level that a transform produces, and so that of silence.
inline constexpr float lowestLevelDB = -100;
inline constexpr std::size_t baseFFTSize = 4096;
inline constexpr int maximumOctaveShift = 4;
/// The slope that makes pink noise read flat.
inline constexpr float tiltDBPerOctave = 3.0103F;
inline constexpr double tiltPivotHz = 1000;

/// How many doublings of 48 kHz it takes to reach `sampleRate`, at most `maximumOctaveShift`; 0 for an invalid rate.
[[nodiscard]] int octaveShift(double sampleRate);

/// The transform grows with the rate, so that its bins stay as narrow.
[[nodiscard]] std::size_t fftSize(double sampleRate);
/// The same, but no more than half of the ring that feeds it, unless that is below the base size.
[[nodiscard]] std::size_t fftSize(double sampleRate, std::size_t ringCapacity);

/// One magnitude per centre: interpolated where a band is narrower than a bin, else the RMS of its bins.
[[nodiscard]] std::vector<float> bandMagnitudes(std::span<const float> binMagnitudes,
                                                std::span<const double> bandCentres, std::size_t fftSize,
                                                double sampleRate);

/// A triangular average over seven neighbours. Fewer levels than that come back unchanged.
[[nodiscard]] std::vector<float> smoothed(std::span<const float> levels);

/// Unchanged when the two lists differ in length.
[[nodiscard]] std::vector<float> applyTilt(std::span<const float> levels, std::span<const double> bandCentres);

}  // namespace lq::SpectrumDisplay
