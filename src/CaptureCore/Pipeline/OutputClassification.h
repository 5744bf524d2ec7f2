#pragma once

#include "CaptureCore/Devices/OutputFormatSignature.h"
#include "CaptureEvents/UnsupportedOutput.h"

#include <optional>
#include <string>
#include <string_view>

// Why an output cannot be equalized. Each answers none for one that can be, and also for one that says too little about
// itself to be judged: a build on it will find out.

namespace lq {

[[nodiscard]] std::optional<UnsupportedOutput>
classifyOutput(std::uint32_t transportType, const std::optional<StreamFormat>& format, double nominalSampleRate);

/// Judges the device by a signature that was read earlier.
[[nodiscard]] std::optional<UnsupportedOutput> classifyOutputDevice(AudioSystem& audio, AudioObjectID device,
                                                                    const OutputFormatSignature& signature);
[[nodiscard]] std::optional<UnsupportedOutput> classifyOutputDevice(AudioSystem& audio, AudioObjectID device);

/// The device's own output format, or else that of the signature's first stream.
[[nodiscard]] std::optional<StreamFormat> readFormatToJudge(AudioSystem& audio, AudioObjectID device,
                                                            const OutputFormatSignature& signature);

/// The sentence that errors and diagnostics give for the reason.
[[nodiscard]] std::string unsupportedOutputDetail(std::string_view deviceName, const UnsupportedOutput& reason);

}  // namespace lq
