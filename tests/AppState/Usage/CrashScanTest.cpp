#include "AppState/Usage/Crashes/CrashLocationScan.h"
#include "AppState/Usage/Crashes/CrashScanState.h"

#include <gtest/gtest.h>

namespace lq {
namespace {

using namespace std::chrono_literals;

const WallTime moved = WallTime{std::chrono::sys_days{std::chrono::year{2026} / 3 / 2}.time_since_epoch()} + 12h;

/// Whether the next scan counts a report of that stamp, the watermark moved while idle at `moved`.
bool isCounted(CrashScanState state, WallTime stamped) {
    EXPECT_TRUE(state.moveWatermark(moved));
    const std::optional<WallTime> since = state.beginReading(moved + 1min);
    return since &&
           !CrashLocationScan::select({{.name = "Lumaquintrel-1.ips", .modified = stamped, .size = 100}}, *since)
                .empty();
}

// Linux stamps files from its coarse clock, which lags the precise one by up to a tick: 4 ms at 250 ticks a second.
TEST(CrashScan, AWatermarkMovedWhileIdleLosesNoCrashOfTheSameTickAndCountsNoneTwice) {
    struct Case {
        const char* what;
        CrashScanState state;
        WallTime stamped;
        bool isCounted;
    };
    const Case cases[] = {
        {"written just after the move, stamped a tick before it", {.watermark = moved - 1h}, moved - 4ms, true},
        {"written before the move", {.watermark = moved - 1h}, moved - 1s, false},
        {"written after the move", {.watermark = moved - 1h}, moved + 1s, true},
        {"counted by the scan just before the move", {.watermark = moved - 4ms}, moved - 4ms, false},
        {"after a watermark that a wrong clock put ahead", {.watermark = moved + 1h}, moved + 1s, true},
    };
    for (const auto& [what, state, stamped, expected] : cases) {
        SCOPED_TRACE(what);
        EXPECT_EQ(isCounted(state, stamped), expected);
    }
}

}  // namespace
}  // namespace lq
