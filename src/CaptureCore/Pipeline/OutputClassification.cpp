/*
 * Decides from a device's transport type, stream format and nominal rate whether it can be
 * equalized, and words the reason when it cannot. Both device overloads gather these readings and
 * end in `classifyOutput`, which works on plain values and asks the audio system nothing. No state
 * is kept, so an answer holds for the moment of its readings.
 */
#include "CaptureCore/Pipeline/OutputClassification.h"

#include "CaptureCore/Pipeline/StreamFormatSupport.h"
#include "CaptureEvents/CapturePipelineError.h"
#include "Platform/Runtime/Overloaded.h"

#include <fmt/core.h>

#include <cmath>

namespace lq {

namespace {

// NaN fails the comparison, and infinity the second test.
bool isRate(double rate) {
    return rate > 0 && std::isfinite(rate);
}

// A failed read becomes 0, the unknown transport type, so the device is then judged by its format
// and rate alone.
std::uint32_t readTransportType(AudioSystem& audio, AudioObjectID device) {
    return audio.get(device, property::transportType).valueOr(0);
}

std::string notStereo(int channelCount) {
    return fmt::format("provides {}-channel output; the equalizer works on stereo outputs only", channelCount);
}

}  // namespace

std::optional<UnsupportedOutput> classifyOutput(std::uint32_t transportType, const std::optional<StreamFormat>& format,
                                                double nominalSampleRate) {
    // Comes before the format check, so that a combined device is refused even when its format
    // cannot be read.
    if (transportType == transport::aggregate)
        return Unsupported::Combined{};
    if (!format)
        return std::nullopt;
    // The format's rate only fills in for an unusable nominal one: nominal 0 with a format at
    // 48000 is judged at 48000.
    const double rate = isRate(nominalSampleRate) ? nominalSampleRate : format->sampleRate;
    if (!isRate(rate))
        return std::nullopt;

    const bool isBluetooth = transportType == transport::bluetooth || transportType == transport::bluetoothLowEnergy;
    const bool isRateTooLow = rate <= highestUnsupportedSampleRate;
    if (!isPackedFloat32(*format))
        return Unsupported::SampleFormat{};
    // Bluetooth with one channel at a low rate would match the mono and rate cases too; this order
    // makes call mode the reported reason.
    if (isBluetooth && isRateTooLow)
        return Unsupported::CallMode{};
    if (format->channelsPerFrame == 1)
        return Unsupported::Mono{};
    if (format->channelsPerFrame > 2)
        return Unsupported::Multichannel{static_cast<int>(format->channelsPerFrame)};
    if (isRateTooLow)
        return Unsupported::SampleRate{static_cast<int>(std::lround(rate))};
    return std::nullopt;
}

std::optional<UnsupportedOutput> classifyOutputDevice(AudioSystem& audio, AudioObjectID device,
                                                      const OutputFormatSignature& signature) {
    return classifyOutput(readTransportType(audio, device), readFormatToJudge(audio, device, signature),
                          signature.nominalSampleRate);
}

std::optional<UnsupportedOutput> classifyOutputDevice(AudioSystem& audio, AudioObjectID device) {
    try {
        return classifyOutputDevice(audio, device, readOutputFormatSignature(audio, device));
    } catch (const CapturePipelineError&) {
        // Without a signature there is no format to judge, so only a combined device can still be
        // refused.
        return classifyOutput(readTransportType(audio, device), std::nullopt, 0);
    }
}

std::optional<StreamFormat> readFormatToJudge(AudioSystem& audio, AudioObjectID device,
                                              const OutputFormatSignature& signature) {
    if (const auto format = audio.get(device, property::streamFormat(PropertyScope::output)))
        return *format;
    // A device without streams yields none, which `classifyOutput` does not hold against it.
    return signature.streams.empty() ? std::nullopt : signature.streams.front().virtualFormat;
}

std::string unsupportedOutputDetail(std::string_view deviceName, const UnsupportedOutput& reason) {
    // `std::visit` needs a lambda for each alternative, so a new reason does not compile until it
    // has its text here. Each text starts with a verb, because the device name goes before it.
    const Overloaded explain{
        [](Unsupported::Multichannel output) { return notStereo(output.channelCount); },
        [](Unsupported::Mono) { return notStereo(1); },
        [](Unsupported::SampleRate output) {
            return fmt::format("runs at {} Hz, too low for the equalizer", output.hertz);
        },
        [](Unsupported::SampleFormat) -> std::string { return "uses an audio format the equalizer cannot process"; },
        [](Unsupported::CallMode) -> std::string {
            return "is in call mode (Bluetooth at a low sample rate); the equalizer is waiting for it to leave call "
                   "mode";
        },
        [](Unsupported::Combined) -> std::string {
            return "is a combined device (aggregate or Multi-Output, transport 'grup'); the equalizer cannot nest it "
                   "in its own aggregate";
        },
    };
    return fmt::format("{} {}", deviceName, std::visit(explain, reason));
}

}  // namespace lq
