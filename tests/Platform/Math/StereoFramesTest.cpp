/*
 * Checks how two channels are merged into left-right pairs and split again, and what
 * interleaveStereo reports about them. The first test sends ramps of many lengths there and back,
 * with spare elements to catch a write past the end. The second leaves out one channel at a time
 * and places a single sample where a group-wise loop could miss it.
 */
#include "Platform/Math/StereoFrames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace lq {
namespace {

// Consecutive whole numbers, so a sample that lands in the wrong frame shows as a wrong value.
std::vector<float> ramp(std::size_t count, float from) {
    std::vector<float> samples(count);
    for (std::size_t index = 0; index < count; ++index)
        samples[index] = from + static_cast<float>(index);
    return samples;
}

// Lengths around the four frames done at once, and past the run of silence that stands in for a missing channel.
constexpr std::size_t frameCounts[] = {0, 1, 3, 4, 5, 8, 255, 256, 257, 1030};

TEST(StereoFrames, ChannelsGoSideBySideAndComeApartAgain) {
    for (const std::size_t frames : frameCounts) {
        const std::vector<float> left = ramp(frames, 1);
        // With at most 1030 frames this runs from -5000 to -3971 and the left from 1 to 1030, so
        // the channels share no value and neither holds a zero.
        const std::vector<float> right = ramp(frames, -5000);
        std::vector<float> stereo(2 * frames, 9);
        // No frames means no sound, hence false for a length of 0.
        EXPECT_EQ(interleaveStereo(left.data(), right.data(), stereo), frames > 0) << frames;
        for (std::size_t frame = 0; frame < frames; ++frame) {
            ASSERT_EQ(stereo[2 * frame], left[frame]) << frames << " frames, at " << frame;
            ASSERT_EQ(stereo[2 * frame + 1], right[frame]) << frames << " frames, at " << frame;
        }
        std::vector<float> backLeft(frames + 1, 9);
        std::vector<float> backRight(frames + 1, 9);
        deinterleaveStereo(stereo, backLeft.data(), backRight.data());
        EXPECT_EQ(std::vector(backLeft.begin(), backLeft.end() - 1), left) << frames;
        EXPECT_EQ(std::vector(backRight.begin(), backRight.end() - 1), right) << frames;
        EXPECT_EQ(backLeft.back(), 9) << "nothing is written past the frames";
        EXPECT_EQ(backRight.back(), 9) << "nothing is written past the frames";
    }
}

TEST(StereoFrames, AMissingChannelIsSilentAndOnlyARealSampleIsSound) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        std::size_t at;
        float value;
        bool isSound;
    };
    // Index 1029 is the last of 1030 frames; 1030 is 257 groups of four and two over, so it lies
    // in the remainder.
    for (const Case& sample :
         {Case{"silence", 0, 0, false}, Case{"negative zero", 1029, -0.0F, false},
          Case{"a sample in the first four", 2, 1e-30F, true}, Case{"a sample in the last frames", 1029, 0.5F, true},
          Case{"not a number", 600, nan, true}}) {
        std::vector<float> left(1030);
        left[sample.at] = sample.value;
        std::vector<float> stereo(2 * left.size(), 9);
        EXPECT_EQ(interleaveStereo(left.data(), nullptr, stereo), sample.isSound) << sample.what;
        // This overwrites the result of the call before, so the checks below see the given channel
        // on the right and silence on the left.
        EXPECT_EQ(interleaveStereo(nullptr, left.data(), stereo), sample.isSound) << sample.what;
        for (std::size_t frame = 0; frame < left.size(); ++frame)
            ASSERT_EQ(stereo[2 * frame], 0) << sample.what << ", at " << frame;
        // NaN equals nothing, itself included, so it needs a test of its own.
        EXPECT_TRUE(std::isnan(stereo[2 * sample.at + 1]) || stereo[2 * sample.at + 1] == sample.value) << sample.what;
    }
}

}  // namespace
}  // namespace lq
