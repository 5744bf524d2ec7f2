#pragma once

#include "Platform/Audio/StreamFormat.h"

#include <cstddef>
#include <string>

namespace lq {

/// The equalizer's top band is at 16 kHz, so a rate must be above twice that.
inline constexpr double highestUnsupportedSampleRate = 32000;

/// Packed 32-bit floats in this machine's byte order, interleaved or planar.
[[nodiscard]] bool isPackedFloat32(const StreamFormat& format);

/// Stereo, or one stereo pair for each bus.
[[nodiscard]] bool captureInputFormatIsSupported(const StreamFormat& format, std::size_t busCount);
[[nodiscard]] bool captureOutputFormatIsSupported(const StreamFormat& format);

/// As in `48000Hz/2ch/32bit/interleaved/flags=0x9`.
[[nodiscard]] std::string describeStreamFormat(const StreamFormat& format);

}  // namespace lq
