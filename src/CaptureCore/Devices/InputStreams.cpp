/*
 * Combines two separate answers about a device's input side: the stream configuration gives a
 * channel count for each buffer, and the stream list adds terminal types and starting channels.
 * `readInputStreams` starts from the counts alone and returns them unadorned when the streams
 * cannot be matched. The other functions work on that result without asking the audio system
 * again: they sum it, print it, or judge a terminal type.
 */
#include "CaptureCore/Devices/InputStreams.h"

#include "Platform/Audio/AudioSystem.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace lq {
namespace {

/// The first buffer that starts at that channel, counted from 0; null when none does.
InputStreamInfo* bufferStartingAt(std::span<InputStreamInfo> buffers, std::int64_t channel) {
    // With channel counts 2, 1 and 2 the buffers start at 0, 2 and 3, so channel 2 finds the
    // second buffer, while channel 1 lies inside the first and finds none.
    int offset = 0;
    for (InputStreamInfo& buffer : buffers) {
        if (offset == channel) {
            return &buffer;
        }
        offset += buffer.channelCount;
    }
    return nullptr;
}

/// The stream list need not be in buffer order, so each stream is placed by its starting channel. All or nothing: half
/// an answer could make a microphone pass for the tap.
std::optional<std::vector<InputStreamInfo>> matchStreams(AudioSystem& audio, AudioObjectID device,
                                                         std::vector<InputStreamInfo> buffers) {
    const auto streams = audio.get(device, property::streams(PropertyScope::input)).valueOr({});
    // A failed read gives an empty list, which ends here unless there are no buffers either.
    if (streams.size() != buffers.size()) {
        return std::nullopt;
    }
    for (const AudioObjectID stream : streams) {
        // Streams count channels from 1. Widening before the subtraction turns the 0 of a failed
        // read into -1, where no buffer starts, so the whole match fails.
        const auto offset = std::int64_t{audio.get(stream, property::startingChannel).valueOr(0)} - 1;
        InputStreamInfo* buffer = bufferStartingAt(buffers, offset);
        // A buffer that already has an offset was claimed by an earlier stream; two streams must
        // not share one.
        if (!buffer || buffer->startingChannelOffset) {
            return std::nullopt;
        }
        buffer->startingChannelOffset = static_cast<int>(offset);
        // A terminal type that cannot be read does not undo the match, since the buffer's position
        // is already known.
        buffer->terminalType = audio.get(stream, property::terminalType).valueOr(terminal::unknown);
    }
    return buffers;
}

}  // namespace

std::vector<InputStreamInfo> readInputStreams(AudioSystem& audio, AudioObjectID device) {
    std::vector<InputStreamInfo> buffers;
    for (const auto count : audio.get(device, property::streamConfiguration(PropertyScope::input)).valueOr({})) {
        buffers.push_back({.channelCount = static_cast<int>(count)});
    }
    // `matchStreams` works on its own copy, so a match that fails halfway leaves nothing behind in
    // the list returned instead.
    return matchStreams(audio, device, buffers).value_or(buffers);
}

int totalChannelCount(std::span<const InputStreamInfo> streams) {
    int total = 0;
    for (const InputStreamInfo& stream : streams) {
        total += stream.channelCount;
    }
    return total;
}

std::string describeInputStreams(std::span<const InputStreamInfo> streams) {
    if (streams.empty()) {
        return "none";
    }
    std::vector<std::string> items;
    int offset = 0;
    for (const InputStreamInfo& stream : streams) {
        // The offset is the sum of the counts before this stream, not the starting channel that
        // the stream reported.
        items.push_back(
            fmt::format("{}ch@{}/{}", stream.channelCount, offset, fourCharacterCodeText(stream.terminalType)));
        offset += stream.channelCount;
    }
    return fmt::to_string(fmt::join(items, ", "));
}

bool isHardwareInputTerminalType(std::uint32_t terminalType) {
    constexpr std::array namedInputs{
        terminal::microphone,
        fourCharacterCode("hmic"),  // headset microphone
        fourCharacterCode("rmic"),  // receiver microphone
        fourCharacterCode("line"),  // line level
        fourCharacterCode("spdf"),  // digital interface
        fourCharacterCode("tty_"),  // text telephone
    };
    // The numeric ranges leave out 0x300 to 0x3FF, and a code of 0 is in neither of them, so it
    // does not count as hardware.
    const bool isUSBInput = terminalType >= 0x200 && terminalType <= 0x2FF;
    const bool isUSBTwoWayOrExternal = terminalType >= 0x400 && terminalType <= 0x6FF;
    return isUSBInput || isUSBTwoWayOrExternal || std::ranges::find(namedInputs, terminalType) != namedInputs.end();
}

std::string fourCharacterCodeText(std::uint32_t code) {
    std::string characters;
    for (const int shift : {24, 16, 8, 0}) {
        // The highest byte comes first and the cast keeps only the low eight bits: 0x6D696372
        // becomes `micr`.
        characters.push_back(static_cast<char>(code >> shift));
    }
    // Bytes from 0x80 up fail this test whether `char` is signed or not. A small number such as
    // 0x201 has zero bytes and is printed as `0x201`.
    const bool isPrintable = std::ranges::all_of(characters, [](char each) { return each >= ' ' && each <= '~'; });
    return isPrintable ? fmt::format("'{}'", characters) : fmt::format("{:#x}", code);
}

}  // namespace lq
