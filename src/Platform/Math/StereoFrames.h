#pragma once

#include <cstddef>
#include <span>

// Everything here is safe on the audio thread.

namespace lq {

/// Lays the samples of two channels side by side as the frames of `stereo`, half as many as it has samples; a missing
/// channel is silent. Answers whether any sample is other than zero, found in the same pass: not-a-number is, negative
/// zero is not.
bool interleaveStereo(const float* left, const float* right, std::span<float> stereo) noexcept;

/// Parts the frames of `stereo` into the samples of its two channels, half as many as it has.
void deinterleaveStereo(std::span<const float> stereo, float* left, float* right) noexcept;

}  // namespace lq
