#include "AppState/Usage/Crashes/CrashScanState.h"
#include "Lumaquintrel/UpdateController/FeedRig.h"
#include "Lumaquintrel/UpdateController/UsageFeed.h"
#include "Platform/Crash/CrashReportFile.h"
#include "Platform/Storage/Bundle.h"
#include "support/Controller/ControllerRig.h"
#include "support/Program/ProgramRig.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/syscall.h>
#include <sys/utsname.h>

#include <cstdio>
#include <ctime>
#include <regex>

namespace lq {
namespace {

/// The letter that a crash location gives this machine's processor.
std::string architectureLetter() {
    utsname system{};
    ::uname(&system);
    const std::string_view machine = system.machine;
    return machine == "x86_64" ? "x" : machine == "aarch64" ? "a" : "?";
}

/// What the toolchain makes of an offset into the program: the function it lies in.
std::string functionAt(const std::filesystem::path& program, const std::string& hexOffset) {
    const std::string command = fmt::format("addr2line -f -C -e '{}' 0x{}", program.native(), hexOffset);
    FILE* const output = ::popen(command.c_str(), "r");
    std::array<char, 512> line{};
    const bool wasRead = output && std::fgets(line.data(), line.size(), output);
    if (output)
        ::pclose(output);
    return wasRead ? std::string(line.data()) : "";
}

/// The clock that stamps files, which runs up to a tick behind the one that stamps the watermark.
WallTime fileSystemNow() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
    return WallTime{std::chrono::duration_cast<WallTime::duration>(std::chrono::seconds(now.tv_sec) +
                                                                   std::chrono::nanoseconds(now.tv_nsec))};
}

std::optional<WallTime> watermarkOf(const ProgramRig& program) {
    FilePreferences preferences = program.preferences();
    return UsageCrashScanStore{preferences}.load().watermark;
}

// The program itself crashes, with sharing allowed. The next launch is the usage and update controllers over the
// simulator, with the application's updater asking a feed on the loopback address, started before the first usage
// sample as the application starts it.
TEST(CrashReports, ACrashWithConsentIsReportedWithTheNextLaunchsFeedRequest) {
    ProgramRig program;
    ControllerRig next;
    next.scheduler.setWallTime(std::chrono::system_clock::now());
    {
        FilePreferences preferences = program.preferences();
        UsageController consent(next.scheduler, preferences, {});
        consent.applyAnswers(UsageAnswer::yes, UsageAnswer::yes);
    }
    const std::optional<WallTime> consentGiven = watermarkOf(program);
    program.completeFirstRun();
    RunningProgram running = program.launch();
    // Without a check to carry them, the program lets go of what happens until now. Only what follows is a crash to
    // report, and a report made within the same tick of the file system's clock would seem older.
    running.waitFor("the crash watermark to move on", [&] {
        const std::optional<WallTime> watermark = watermarkOf(program);
        return watermark != consentGiven && watermark < fileSystemNow();
    });
    // At the main thread, whose stack runs through the program's own code.
    ASSERT_EQ(::syscall(SYS_tgkill, running.pid(), running.pid(), SIGSEGV), 0);
    EXPECT_NE(running.waitForExit(), 0);
    const std::filesystem::path reports = program.home / ".local/state/com.quelvarin.Lumaquintrel/DiagnosticReports";
    ASSERT_EQ(CrashReportFile::list(reports).value_or(std::vector<CrashReportFile>{}).size(), 1u);

    next.scheduler.setWallTime(std::chrono::system_clock::now());
    FilePreferences preferences = program.preferences();
    const FeedRig feed;
    UpdateController updates(true, feed.makeUpdater(next.scheduler));
    UsageController usage(next.scheduler, preferences, {.crashSources = {.reportsFolder = reports}});
    const std::vector<Subscription> connections = connectUsageFeed(updates, usage, [] { return UsageDesktopSetup{}; });
    updates.start();
    usage.bind(next.controller(), true);
    // The scan waits for the sound to settle, which takes something playing.
    next.player.play(ControllerRig::tone);
    next.start();
    ASSERT_TRUE(next.scheduler.advanceUntil([&] { return usage.soundSettled(); }));
    next.scheduler.advance(CrashCollector::scanDelay + 1s);

    ASSERT_TRUE(next.scheduler.advanceUntil([&] { return !feed.requests().empty(); }, 10min));
    EXPECT_EQ(feed.lastValueOf("lqCrashes"), "1-9");
    const std::optional<std::string> location = feed.lastValueOf("lqCrashAt");
    ASSERT_TRUE(location) << testing::PrintToString(feed.requests());
    std::smatch parts;
    const std::regex form(
        fmt::format("^{}:{}:c:([0-9a-f]+)(-[0-9a-f]+)*$", Bundle::buildNumber(), architectureLetter()));
    ASSERT_TRUE(std::regex_match(*location, parts, form)) << *location;
    const std::string function = functionAt(program.executable, parts[1]);
    EXPECT_THAT(function, testing::Not(testing::StartsWith("??"))) << "at " << parts[1];
}

}  // namespace
}  // namespace lq
