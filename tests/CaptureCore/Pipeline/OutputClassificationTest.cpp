/*
 * Checks which output devices are turned down and with what message, and which stream formats the
 * pipeline accepts. classifyOutput gives a reason or nothing, and unsupportedOutputDetail words
 * that reason for the user. The formats are plain values, varied by the two helpers below.
 */
#include "CaptureCore/Pipeline/OutputClassification.h"
#include "CaptureCore/Pipeline/StreamFormatSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lq {
namespace {

constexpr StreamFormat stereo = StreamFormat::float32(48000, 2);

StreamFormat planar(StreamFormat format) {
    format.formatFlags |= StreamFormat::nonInterleavedFlag;
    // Without interleaving, each buffer holds one channel, so a frame takes the 4 bytes of one
    // float however many channels there are.
    format.bytesPerFrame = format.bytesPerPacket = 4;
    return format;
}

// Replaces the flags instead of adding to them, so callers pass the old flags along when they want
// to keep them.
StreamFormat withFlags(StreamFormat format, std::uint32_t flags) {
    format.formatFlags = flags;
    return format;
}

TEST(OutputClassification, TheFirstRuleThatAppliesGivesTheReason) {
    // Where several rules fit, the rows fix the order: an unusable sample format is named before
    // call mode, call mode before the channel count, and the channel count before the rate.
    const struct {
        std::uint32_t transportType;
        std::optional<StreamFormat> format;
        double nominalRate;
        std::string expected;
    } cases[]{
        {transport::aggregate, std::nullopt, 0,
         "X is a combined device (aggregate or Multi-Output, transport 'grup'); the equalizer cannot nest it in its "
         "own aggregate"},
        {transport::bluetooth, StreamFormat::float32(32000, 1), 32000,
         "X is in call mode (Bluetooth at a low sample rate); the equalizer is waiting for it to leave call mode"},
        {transport::usb, stereo, 32000, "X runs at 32000 Hz, too low for the equalizer"},
        {transport::usb, StreamFormat::float32(22050.5, 2), NAN, "X runs at 22051 Hz, too low for the equalizer"},
        {transport::usb, StreamFormat::float32(16000, 1), 16000,
         "X provides 1-channel output; the equalizer works on stereo outputs only"},
        {transport::hdmi, planar(StreamFormat::float32(48000, 6)), 48000,
         "X provides 6-channel output; the equalizer works on stereo outputs only"},
        {transport::bluetooth, withFlags(stereo, StreamFormat::signedIntegerFlag | StreamFormat::packedFlag), 16000,
         "X uses an audio format the equalizer cannot process"},
        {transport::bluetoothLowEnergy, stereo, 32001, "admitted"},
        {transport::usb, std::nullopt, 8000, "admitted"},
        {transport::usb, StreamFormat::float32(0, 6), 0, "admitted"},
    };
    // The nominal rate decides when it is usable. With NaN the format's 22050.5 is taken and shown
    // as 22051. The limit itself is refused, so 32000 is too low and 32001 is admitted. A device
    // whose format is missing or has a rate of 0 is admitted.
    for (const auto& [transportType, format, nominalRate, expected] : cases) {
        const auto reason = classifyOutput(transportType, format, nominalRate);
        EXPECT_EQ(reason ? unsupportedOutputDetail("X", *reason) : "admitted", expected);
    }
}

TEST(StreamFormatSupport, InputIsStereoOrOnePairForEachBus) {
    // Plain stereo is accepted even with three buses. Otherwise the channels must be twice the
    // buses: 6 fits 3, while 4 fits neither 1 nor 3.
    EXPECT_TRUE(captureInputFormatIsSupported(stereo, 3));
    EXPECT_TRUE(captureInputFormatIsSupported(StreamFormat::float32(44100, 6), 3));
    EXPECT_FALSE(captureInputFormatIsSupported(StreamFormat::float32(44100, 4), 1));
    EXPECT_FALSE(captureInputFormatIsSupported(StreamFormat::float32(44100, 4), 3));
}

TEST(StreamFormatSupport, OutputIsStereoFloatAbove32kHz) {
    // The last format in the loop below sets the same flag but keeps the frame size of interleaved
    // stereo, and is refused for that mismatch.
    EXPECT_TRUE(captureOutputFormatIsSupported(planar(stereo)));
    for (const StreamFormat& format :
         {StreamFormat::float32(32000, 2), StreamFormat::float32(INFINITY, 2), StreamFormat::float32(48000, 6),
          withFlags(stereo, stereo.formatFlags | StreamFormat::bigEndianFlag),
          withFlags(stereo, stereo.formatFlags | StreamFormat::nonInterleavedFlag)})
        EXPECT_FALSE(captureOutputFormatIsSupported(format)) << describeStreamFormat(format);
}

}  // namespace
}  // namespace lq
