/*
 * Checks, from tables of cases, how the Sound section words the output format and the value beside
 * each stop of the audio path. Both functions depend only on their arguments, so no controller or
 * sound server is needed.
 */
#include "Lumaquintrel/Studio/Settings/Sound/SoundSectionWords.h"

#include <gtest/gtest.h>

namespace lq {
namespace {

TEST(SoundSectionWords, TheFormatLineNamesTheRateInKilohertzAndTheChannels) {
    struct Case {
        double rate;
        int channels;
        const char* line;
    };
    for (const auto& [rate, channels, line] : {
             Case{48000, 2, "48 kHz · stereo"},
             Case{44100, 2, "44.1 kHz · stereo"},
             Case{96000, 6, "96 kHz · 6 channels"},
             Case{800.4, 2, "800 Hz · stereo"},
             Case{0, 2, "Format unavailable"},
             Case{48000, 0, "Format unavailable"},
         }) {
        SCOPED_TRACE(line);
        // From 1000 Hz up the rate is in kilohertz, with a decimal only where needed: 48000 gives
        // 48 and 44100 gives 44.1. Below that it stays in whole hertz, so 800.4 gives 800. Two
        // channels are called stereo, and a zero in either place makes the whole line unavailable.
        EXPECT_EQ(SoundSectionWords::formatLine(rate, channels), line);
    }
}

TEST(SoundSectionWords, AStopSaysWhatFailedFirstThenWhetherItIsCheckedOrBypassed) {
    using enum SoundStopState;
    struct Case {
        CapturePathStop stop;
        SoundStopState state;
        std::optional<CaptureStage> failure;
        int adjusted;
        const char* value;
    };
    for (const auto& [stop, state, failure, adjusted, value] : {
             Case{CapturePathStop::engine, failed, CaptureStage::ioProc, 0, "Processing stalled"},
             Case{CapturePathStop::output, failed, std::nullopt, 0, "A check failed"},
             Case{CapturePathStop::apps, checking, std::nullopt, 0, "Checking…"},
             Case{CapturePathStop::protection, off, std::nullopt, 0, "Bypassed"},
             Case{CapturePathStop::apps, on, std::nullopt, 0, "All at one volume"},
             Case{CapturePathStop::apps, passed, std::nullopt, 1, "1 with its own volume"},
             Case{CapturePathStop::apps, on, std::nullopt, 3, "3 with their own volume"},
             Case{CapturePathStop::engine, passed, std::nullopt, 0, "Processing"},
             Case{CapturePathStop::protection, on, std::nullopt, 0, "Active"},
             Case{CapturePathStop::output, on, std::nullopt, 0, "48 kHz · stereo"},
         }) {
        SCOPED_TRACE(value);
        // The format line is passed for all stops, but only the output shows it. Failed, checking
        // and off replace the usual value, so apps with a count of 0 still says Checking…, while
        // on and passed leave it in place. A failure without a known stage falls back to a general
        // sentence.
        EXPECT_EQ(SoundSectionWords::stopValue(stop, {.state = state,
                                                      .firstFailure = failure,
                                                      .adjustedAppCount = adjusted,
                                                      .formatLine = "48 kHz · stereo"}),
                  value);
    }
}

}  // namespace
}  // namespace lq
