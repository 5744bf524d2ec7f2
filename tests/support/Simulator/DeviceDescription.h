#pragma once

#include "Platform/Audio/AudioObject.h"
#include "Platform/Audio/StreamFormat.h"

#include <optional>
#include <string>
#include <vector>

namespace lq {

/// Everything that a simulated device says about itself. It has one stream for each direction that has channels.
struct DeviceDescription {
    std::string uid;
    std::string name;
    std::uint32_t transportType = transport::builtIn;
    std::optional<std::uint32_t> dataSource;
    double sampleRate = 48000;
    std::vector<SampleRateRange> availableRates{{44100, 44100}, {48000, 48000}, {96000, 96000}};
    std::uint32_t outputChannels = 2;
    std::uint32_t inputChannels = 0;
    std::uint32_t inputTerminalType = terminal::microphone;
    /// What the output stream claims in place of 32-bit floats.
    std::optional<StreamFormat> outputFormat;
    std::uint32_t bufferFrameSize = 2048;
    /// None when there is no control. A volume does not change what is recorded.
    std::optional<float> outputVolume = 0.5F;
    std::optional<float> inputVolume = 0.5F;
};

/// Devices that many tests need. Copy one and change it for others.
namespace sampleDevices {

inline const DeviceDescription speakers{
    .uid = "speakers", .name = "Speakers", .dataSource = dataSources::internalSpeaker};
inline const DeviceDescription headphones{
    .uid = "headphones", .name = "Headphones", .transportType = transport::bluetooth};
/// It also records, so its microphone comes before the taps in an aggregate's input.
inline const DeviceDescription headset{
    .uid = "headset", .name = "USB Headset", .transportType = transport::usb, .inputChannels = 2};
/// Six channels, and no volume control.
inline const DeviceDescription receiver{.uid = "receiver",
                                        .name = "AV Receiver",
                                        .transportType = transport::hdmi,
                                        .outputChannels = 6,
                                        .outputVolume = std::nullopt};
inline const DeviceDescription microphone{
    .uid = "microphone", .name = "Microphone", .outputChannels = 0, .inputChannels = 1};

}  // namespace sampleDevices

}  // namespace lq
