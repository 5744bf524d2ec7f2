#include "CaptureCore/Diagnostics/CaptureDiagnosticsReport.h"
#include "CaptureCore/Diagnostics/CaptureDiagnosticsVerdict.h"
#include "CaptureCore/Diagnostics/SnapshotText.h"

#include <gmock/gmock.h>

namespace lq {
namespace {

using testing::ElementsAre;
using testing::Pair;

constexpr WallTime generated = std::chrono::sys_days(std::chrono::year(2025) / 3 / 9) + 14h + 5min + 7900ms;

TEST(CaptureDiagnosticsReport, TheTextOfAPathThatWasRebuilt) {
    const CaptureDiagnosticsReport report{
        .generatedAt = generated,
        .stages = {{CaptureStage::processTap, true, "muted=true"}, {CaptureStage::mixerBuses, false, "2 buses\n  row"}},
        .snapshot = {.deviceName = "Speakers",
                     .sampleRate = 44100.9,
                     .channelCount = 2,
                     .callbackCount = 12345,
                     .nonZeroBufferCount = 1200,
                     .dropoutCount = 3,
                     .renderFaultCount = 1,
                     .deviceRebuildCount = 2,
                     .lastDeviceRebuildError = "no default output device",
                     .lastDeviceRebuildReason = CaptureRebuildReason::sleepWake,
                     .lastDeviceRebuildDurationMilliseconds = 412.26,
                     .lastDeviceRebuildDropoutDelta = 0,
                     .lastSettleMilliseconds = 749.6,
                     .lastSettleEndedByCap = false,
                     .lastSettleProcessOutputChanged = true},
        .buildIdentity = "1.2 (34)"};

    EXPECT_EQ(report.text("Debian 12"), R"(Lumaquintrel: Capture Diagnostics
Build: 1.2 (34)
macOS: Debian 12
Generated: 2025-03-09T14:05:07Z
PASS Muted system tap: muted=true
FAIL Per-app mixer buses: 2 buses
  row
Device: Speakers | 44100 Hz | 2 ch
Counters: callbacks=12345 nonZero=1200 dropouts=3 renderFaults=1
Output rebuilds: 2 | lastError=no default output device
Last transition: reason=sleepWake duration=412.3ms dropouts=0
Last settle: waited=750ms endedBy=quiet appOutputChangedDuringBuild=yes)");
}

TEST(CaptureDiagnosticsReport, TheTextOfAPathThatNeverRan) {
    EXPECT_EQ(CaptureDiagnosticsReport{.generatedAt = generated}.text("Debian 12"), R"(Lumaquintrel: Capture Diagnostics
macOS: Debian 12
Generated: 2025-03-09T14:05:07Z
Device: No output device | 0 Hz | 0 ch
Counters: callbacks=0 nonZero=0 dropouts=0 renderFaults=0
Output rebuilds: 0 | lastError=none
Last transition: reason=none duration=none dropouts=unknown)");

    EXPECT_EQ(settleLine({.lastSettleMilliseconds = 2500, .lastSettleEndedByCap = true}),
              "Last settle: waited=2500ms endedBy=cap appOutputChangedDuringBuild=unknown");
}

TEST(CaptureDiagnosticsReport, EachStopShowsItsFirstFailure) {
    CaptureDiagnosticsReport report;
    EXPECT_TRUE(report.allStagesPassed());

    report.stages = {{CaptureStage::bundleIdentity, true},
                     {CaptureStage::processTap, false},
                     {CaptureStage::mixerBuses, false},
                     {CaptureStage::ioProc, false},
                     {CaptureStage::dropoutCounter, true}};
    EXPECT_FALSE(report.allStagesPassed());
    EXPECT_THAT(report.firstFailureByStop(),
                ElementsAre(Pair(CapturePathStop::apps, CaptureStopResult{false, CaptureStage::processTap}),
                            Pair(CapturePathStop::engine, CaptureStopResult{false, CaptureStage::ioProc}),
                            Pair(CapturePathStop::protection, CaptureStopResult{true, std::nullopt}),
                            Pair(CapturePathStop::output, CaptureStopResult{true, std::nullopt})));
}

TEST(CaptureDiagnosticsVerdict, OnlyWhatWentWrongInTheWindowFails) {
    using namespace CaptureDiagnosticsVerdict;
    const CaptureSnapshot before{.dropoutCount = 7, .renderFaultCount = 2};
    EXPECT_TRUE(dropoutReport(before, before, "2.0").passed);
    EXPECT_FALSE(dropoutReport(before, {.dropoutCount = 7, .renderFaultCount = 3}, "2.0").passed);

    const CaptureSnapshot afterARestart{.dropoutCount = 4, .renderFaultCount = 2};
    EXPECT_EQ(dropoutReport(before, afterARestart, "2.0"),
              (CaptureStageReport{CaptureStage::dropoutCounter, false,
                                  "dropouts=4, renderFaults=0 in 2.0 s (dropouts=4, renderFaults=2 since launch)"}));

    EXPECT_TRUE(deliveryPassed(0, /*anotherProcessWasPlaying=*/false));
    EXPECT_FALSE(deliveryPassed(0, /*anotherProcessWasPlaying=*/true));
}

}  // namespace
}  // namespace lq
