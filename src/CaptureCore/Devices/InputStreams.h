#pragma once

#include "Platform/Audio/AudioObject.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace lq {

class AudioSystem;

/// One input stream of an aggregate.
struct InputStreamInfo {
    int channelCount = 0;
    std::uint32_t terminalType = terminal::unknown;
    /// The first channel as the stream itself reports it, counted from 0.
    std::optional<int> startingChannelOffset;

    bool operator==(const InputStreamInfo&) const = default;
};

/// One entry per input buffer, in buffer order; empty when they cannot be read. Terminal types and starting channels
/// are filled in only when every stream can be matched with a buffer of its own. Main thread.
[[nodiscard]] std::vector<InputStreamInfo> readInputStreams(AudioSystem& audio, AudioObjectID device);

[[nodiscard]] int totalChannelCount(std::span<const InputStreamInfo> streams);

/// For the diagnostics report: `2ch@0/'micr', 2ch@2/0x0`.
[[nodiscard]] std::string describeInputStreams(std::span<const InputStreamInfo> streams);

/// Whether a stream with this terminal records the outside world, and so cannot be a tap.
[[nodiscard]] bool isHardwareInputTerminalType(std::uint32_t terminalType);

/// The four characters in single quotes when all can be printed, else the number in hexadecimal.
[[nodiscard]] std::string fourCharacterCodeText(std::uint32_t code);

}  // namespace lq
