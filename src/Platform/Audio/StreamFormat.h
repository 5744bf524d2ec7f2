/*
 * Plain values that describe a stream's sample layout and a span of sample rates, compared member
 * by member.
 */
#pragma once

#include "Platform/Audio/AudioStatus.h"

#include <cstdint>

namespace lq {

/// How the samples of one stream are laid out.
struct StreamFormat {
    static constexpr std::uint32_t linearPCM = fourCharacterCode("lpcm");

    static constexpr std::uint32_t floatFlag = 0x1;
    static constexpr std::uint32_t bigEndianFlag = 0x2;
    static constexpr std::uint32_t signedIntegerFlag = 0x4;
    static constexpr std::uint32_t packedFlag = 0x8;
    static constexpr std::uint32_t nonInterleavedFlag = 0x20;

    double sampleRate = 0;
    std::uint32_t formatID = 0;
    std::uint32_t formatFlags = 0;
    std::uint32_t bytesPerPacket = 0;
    std::uint32_t framesPerPacket = 0;
    std::uint32_t bytesPerFrame = 0;
    std::uint32_t channelsPerFrame = 0;
    std::uint32_t bitsPerChannel = 0;

    /// Packed, interleaved 32-bit floats: what an IOProc reads and writes.
    [[nodiscard]] static constexpr StreamFormat float32(double sampleRate, std::uint32_t channels) {
        // PCM has one frame in a packet, so both sizes are 4 bytes times the channels. For 48000
        // Hz and 2 channels they are 8, and the flags are 0x1 | 0x8 = 0x9.
        return {.sampleRate = sampleRate,
                .formatID = linearPCM,
                .formatFlags = floatFlag | packedFlag,
                .bytesPerPacket = 4 * channels,
                .framesPerPacket = 1,
                .bytesPerFrame = 4 * channels,
                .channelsPerFrame = channels,
                .bitsPerChannel = 32};
    }

    // The rate is compared exactly, as a double, so formats that differ only in it are unequal.
    bool operator==(const StreamFormat&) const = default;
};

/// Sample rates from `minimum` to `maximum` Hz, both included.
struct SampleRateRange {
    double minimum = 0;
    double maximum = 0;

    // Equal bounds admit exactly one rate, a minimum above the maximum admits none, and NaN is
    // never contained.
    [[nodiscard]] constexpr bool contains(double rate) const { return minimum <= rate && rate <= maximum; }
    bool operator==(const SampleRateRange&) const = default;
};

}  // namespace lq
