#include "Lumaquintrel/Services/Usage/UsageController.h"
#include "Platform/Runtime/ProcessLoad.h"
#include "Platform/Storage/MemoryPreferences.h"
#include "support/VirtualScheduler.h"

#include <gtest/gtest.h>

namespace lq {
namespace {

// The first ten minutes would mostly show the launch; from then on the figure is the CPU time over the time since
// launch, in percent of one core.
TEST(UsageFigures, TheCPUFigureWaitsTenMinutesFromTheLaunch) {
    struct Case {
        Duration sinceLaunch;
        bool isKnown;
    };
    for (const auto [sinceLaunch, isKnown] :
         {Case{0s, false}, Case{599s, false}, Case{600s, true}, Case{599'999ms, false}, Case{1h, true}}) {
        SCOPED_TRACE(toSeconds(sinceLaunch));
        VirtualScheduler scheduler;
        MemoryPreferences preferences;
        const UsageController usage(scheduler, preferences, {});
        scheduler.advance(sinceLaunch);
        const std::optional<Duration> before = ProcessLoad::cpuTime();
        const std::optional<double> percent = usage.averageCPUPercent();
        const std::optional<Duration> after = ProcessLoad::cpuTime();
        ASSERT_EQ(percent.has_value(), isKnown);
        if (percent) {
            ASSERT_TRUE(before && after);
            EXPECT_GE(*percent, toSeconds(*before) / toSeconds(sinceLaunch) * 100);
            EXPECT_LE(*percent, toSeconds(*after) / toSeconds(sinceLaunch) * 100);
        }
    }
}

}  // namespace
}  // namespace lq
