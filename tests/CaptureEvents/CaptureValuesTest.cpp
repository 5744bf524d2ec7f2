/*
 * Pins the texts by which capture reasons, stages and stops are written and read back, and the
 * rule that tells a permission denial from other errors. Lookups answer nullopt for a text that is
 * not an exact match.
 */
#include "CaptureEvents/CapturePipelineError.h"
#include "CaptureEvents/CaptureRebuildReason.h"

#include <gtest/gtest.h>

namespace lq {
namespace {

TEST(CaptureValues, NamesAndTitlesLeadBackToTheirCasesOnlyWhenExact) {
    EXPECT_EQ(rawValue(CaptureRebuildReason::serviceRestart), "serviceRestart");
    EXPECT_EQ(captureRebuildReasonFrom("idle"), CaptureRebuildReason::idle);
    EXPECT_EQ(captureRebuildReasonFrom("Idle"), std::nullopt);
    // A stage is found by its title, whereas a rebuild reason is found by its case name, so the
    // case name streamFormat leads nowhere.
    EXPECT_EQ(captureStageFrom("Float32 stream format"), CaptureStage::streamFormat);
    EXPECT_EQ(captureStageFrom("streamFormat"), std::nullopt);
    EXPECT_EQ(capturePathStopFrom("protection"), stop(CaptureStage::deviceRebuild));
    EXPECT_EQ(shortTitle(CaptureStage::teardown), "Audio release failed");
    EXPECT_EQ(description(Unsupported::Multichannel{6}), "multichannel(6)");
    EXPECT_EQ(description(Unsupported::Mono{}), "mono");
}

TEST(CapturePipelineError, OnlyARefusedSystemTapIsAPermissionDenial) {
    using enum CaptureStage;
    EXPECT_TRUE(CapturePipelineError(processTap, "AudioHardwareCreateProcessTap failed").isPermissionDenial());
    // The stage alone does not decide: the same processTap stage with another message is no
    // denial.
    EXPECT_FALSE(CapturePipelineError(processTap, "tap flag regression (mono=true)").isPermissionDenial());
    EXPECT_FALSE(CapturePipelineError(processTap, "own process object is unavailable").isPermissionDenial());
    EXPECT_FALSE(CapturePipelineError(mixerTopology, "include-tap creation failed").isPermissionDenial());
}

}  // namespace
}  // namespace lq
