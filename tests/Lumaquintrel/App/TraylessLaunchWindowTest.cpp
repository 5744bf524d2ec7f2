/*
 * Takes a table of launches through `TraylessLaunch` with a fake tray and a virtual clock, and
 * counts how often the Studio is opened. Each row has its own scheduler and tray, so no timer or
 * answer carries over.
 */
#include "Lumaquintrel/App/TraylessLaunch.h"
#include "support/Desktop/FakeTray.h"
#include "support/VirtualScheduler.h"

#include <gtest/gtest.h>

namespace lq {
namespace {

struct Launch {
    const char* why;
    bool isStartedAtLogin;
    /// None: the desktop does not answer at first.
    std::optional<bool> hasTrayAtOnce;
    /// What it says later, if it does before the patience runs out.
    std::optional<bool> hasTrayLater;
    bool opensStudio;
};

TEST(TraylessLaunch, OnlyAStartByTheUserWhereNoTrayIsOpensTheStudio) {
    for (const Launch& launch : {
             Launch{"a tray", false, true, std::nullopt, false},
             {"no tray", false, false, std::nullopt, true},
             {"no tray, at login", true, false, std::nullopt, false},
             {"a tray that is told of later", false, std::nullopt, true, false},
             {"no tray, told of later", false, std::nullopt, false, true},
             {"no answer at all", false, std::nullopt, std::nullopt, true},
             {"no answer at all, at login", true, std::nullopt, std::nullopt, false},
         }) {
        SCOPED_TRACE(launch.why);
        VirtualScheduler scheduler;
        FakeTray tray;
        // No answer and no tray both give false here; `hasAnsweredYet` tells them apart.
        tray.hasTray = launch.hasTrayAtOnce.value_or(false);
        tray.hasAnsweredYet = launch.hasTrayAtOnce.has_value();
        int opened = 0;
        const TraylessLaunch trayless(scheduler, tray, launch.isStartedAtLogin, [&] { ++opened; });
        // A later answer comes at half the patience, still in time. The next advance reaches one
        // and a half, past the limit, which settles the rows that never get an answer.
        scheduler.advance(TraylessLaunch::patience / 2);
        if (launch.hasTrayLater)
            tray.setShown(*launch.hasTrayLater);
        scheduler.advance(TraylessLaunch::patience);
        // A tray that goes or comes afterwards changes nothing.
        tray.setShown(!tray.hasTray);
        scheduler.advance(TraylessLaunch::patience);
        // An exact count, so opening twice fails as well.
        EXPECT_EQ(opened, launch.opensStudio ? 1 : 0);
    }
}

}  // namespace
}  // namespace lq
