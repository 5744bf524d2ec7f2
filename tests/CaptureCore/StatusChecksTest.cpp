/*
 * Runs checkStatus with ok and with a failing status, and compares the log, description and user
 * texts of the error that comes out.
 */
#include "CaptureCore/StatusChecks.h"
#include "support/CaptureFailure.h"

#include <gtest/gtest.h>

namespace lq {
namespace {

TEST(CapturePipelineError, AFailedCallIsWordedWithItsSignedStatus) {
    EXPECT_EQ(captureFailureOf([] { checkStatus(AudioStatus::ok, CaptureStage::ioProc, "start failed"); }),
              std::nullopt);

    const auto error = captureFailureOf([] { checkStatus(AudioStatus{-50}, CaptureStage::ioProc, "start failed"); });
    ASSERT_TRUE(error);
    EXPECT_STREQ(error->what(), "start failed (OSStatus -50)");
    // The description puts the stage's title before what(), where the status stays signed: -50,
    // not 4294967246.
    EXPECT_EQ(error->description(), "IOProc callbacks: start failed (OSStatus -50)");
    EXPECT_EQ(error->userMessage(), "Lumaquintrel could not start processing audio on this device.");
}

}  // namespace
}  // namespace lq
