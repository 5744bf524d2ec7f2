/*
 * Takes a snapshot of a device's output format that can be compared by value with a later one. The
 * rate is read and checked first, then the formats of each stream, then the channel total. A query
 * that fails or an answer that cannot be used throws, so a signature is never returned half
 * filled.
 */
#include "CaptureCore/Devices/OutputFormatSignature.h"

#include "CaptureCore/StatusChecks.h"
#include "CaptureEvents/CapturePipelineError.h"

#include <cmath>
#include <numeric>

namespace lq {
namespace {

constexpr auto stage = CaptureStage::streamFormat;

std::optional<StreamFormatSignature> readFormat(AudioSystem& audio, AudioObjectID stream,
                                                Property<StreamFormat> which) {
    // Asking first separates a stream that lacks the property, which is a valid part of a
    // signature, from a read that fails, which throws.
    if (!audio.has(stream, which)) {
        return std::nullopt;
    }
    return checked(audio.get(stream, which), stage, "output stream format query failed");
}

}  // namespace

AudioObjectList readOutputStreams(AudioSystem& audio, AudioObjectID device) {
    constexpr auto streams = property::streams(PropertyScope::output);
    // The size is read before the list so that a device without output streams gets a message of
    // its own.
    if (checked(audio.itemCount(device, streams), stage, "output stream-list size query failed") == 0) {
        throw CapturePipelineError{stage, "output device exposes no output streams"};
    }
    return checked(audio.get(device, streams), stage, "output stream-list query failed");
}

int readOutputChannelCount(AudioSystem& audio, AudioObjectID device) {
    constexpr auto configuration = property::streamConfiguration(PropertyScope::output);
    if (checked(audio.itemCount(device, configuration), stage, "output stream-configuration size query failed") == 0) {
        throw CapturePipelineError{stage, "output stream configuration is empty"};
    }
    const auto counts = checked(audio.get(device, configuration), stage, "output stream-configuration query failed");
    // There is one count per buffer: buffers of 2 and 6 channels give 8.
    return static_cast<int>(std::reduce(counts.begin(), counts.end()));
}

OutputFormatSignature readOutputFormatSignature(AudioSystem& audio, AudioObjectID device) {
    const double rate =
        checked(audio.get(device, property::nominalSampleRate), stage, "output nominal sample-rate query failed");
    // NaN would pass the comparison with 0, and a signature that held it would not even equal
    // itself, so finiteness is tested separately.
    if (!std::isfinite(rate) || rate <= 0) {
        throw CapturePipelineError{stage, "output nominal sample rate is invalid"};
    }
    OutputFormatSignature signature{.nominalSampleRate = rate};
    // Streams keep the order of the system's list, and that order counts when two signatures are
    // compared.
    for (const AudioObjectID stream : readOutputStreams(audio, device)) {
        signature.streams.push_back({.id = stream,
                                     .virtualFormat = readFormat(audio, stream, property::virtualFormat),
                                     .physicalFormat = readFormat(audio, stream, property::physicalFormat)});
    }
    signature.outputChannelCount = readOutputChannelCount(audio, device);
    return signature;
}

}  // namespace lq
