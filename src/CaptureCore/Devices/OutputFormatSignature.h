#pragma once

#include "Platform/Audio/AudioSystem.h"

#include <optional>
#include <vector>

namespace lq {

/// A stream format holds nothing that a comparison should leave out.
using StreamFormatSignature = StreamFormat;

/// A format is absent when the stream does not have that property.
struct OutputStreamSignature {
    AudioObjectID id = noAudioObject;
    std::optional<StreamFormatSignature> virtualFormat;
    std::optional<StreamFormatSignature> physicalFormat;

    bool operator==(const OutputStreamSignature&) const = default;
};

/// The format that a path was built for. When a fresh one differs, the path no longer fits its device.
struct OutputFormatSignature {
    double nominalSampleRate = 0;
    int outputChannelCount = 0;
    std::vector<OutputStreamSignature> streams;

    bool operator==(const OutputFormatSignature&) const = default;
};

// Main thread. Each throws `CapturePipelineError` with the stage `streamFormat`, also for a device without an output.

[[nodiscard]] AudioObjectList readOutputStreams(AudioSystem& audio, AudioObjectID device);
[[nodiscard]] int readOutputChannelCount(AudioSystem& audio, AudioObjectID device);
[[nodiscard]] OutputFormatSignature readOutputFormatSignature(AudioSystem& audio, AudioObjectID device);

}  // namespace lq
