#include "Lumaquintrel/Services/Usage/UsageController.h"
#include "Platform/Crash/CrashReportFile.h"
#include "Platform/Storage/Base64.h"
#include "Platform/Storage/Bundle.h"
#include "support/LoopbackHttpServer.h"
#include "support/Program/ProgramRig.h"
#include "support/Server/TonePlayer.h"
#include "support/VirtualScheduler.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/syscall.h>
#include <sys/utsname.h>

#include <cstdio>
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
    const bool wasRead = output != nullptr && std::fgets(line.data(), line.size(), output) != nullptr;
    if (output)
        ::pclose(output);
    return wasRead ? std::string(line.data()) : "";
}

/// The feed of the release that runs: nothing to install.
std::string feedOfThisRelease(const LoopbackHttpServer& server) {
    return nlohmann::json{{"release",
                           {{"version", std::string(Bundle::version())},
                            {"build", std::to_string(Bundle::buildNumber())},
                            {"url", server.address("/archive.tar.gz")},
                            {"length", 1},
                            {"signature", encodeBase64(std::string(64, '\0'))},
                            {"notes", ""}}}}
        .dump();
}

/// The query of the first request that carries `key`, if one does.
std::optional<std::vector<std::pair<std::string, std::string>>> firstQueryWith(const LoopbackHttpServer& server,
                                                                               std::string_view key) {
    for (const std::string& line : server.requestLines()) {
        auto query = queryItemsOf(line);
        if (std::ranges::find(query, key, &std::pair<std::string, std::string>::first) != query.end())
            return query;
    }
    return std::nullopt;
}

std::string valueOf(const std::vector<std::pair<std::string, std::string>>& query, std::string_view key) {
    const auto found = std::ranges::find(query, key, &std::pair<std::string, std::string>::first);
    return found == query.end() ? "" : found->second;
}

// The program crashes with sharing allowed and update checks running; the next launch of the same program finds the
// report and sends where it crashed with a feed request.
TEST(CrashReports, ACrashWithConsentIsReportedWithTheNextLaunchsFeedRequest) {
    ProgramRig program;
    LoopbackHttpServer feed;
    feed.serve("/feed", {.body = feedOfThisRelease(feed)});
    program.takeUpdatesFrom(feed.address("/feed"), std::string(32, 'k'));
    program.completeFirstRun();
    {
        VirtualScheduler scheduler;
        scheduler.setWallTime(std::chrono::system_clock::now());
        FilePreferences preferences = program.preferences();
        UsageController consent(scheduler, preferences, {});
        consent.applyAnswers(UsageAnswer::yes, UsageAnswer::yes);
    }
    {
        RunningProgram running = program.launch();
        running.waitFor("the first feed request", [&] { return !feed.requestLines().empty(); });
        // At the main thread, whose stack runs through the program's own code.
        ASSERT_EQ(::syscall(SYS_tgkill, running.pid(), running.pid(), SIGSEGV), 0);
        EXPECT_NE(running.waitForExit(), 0);
    }
    const std::filesystem::path reports = program.home / ".local/state/com.quelvarin.Lumaquintrel/DiagnosticReports";
    ASSERT_EQ(CrashReportFile::list(reports).value_or(std::vector<CrashReportFile>{}).size(), 1U);
    EXPECT_FALSE(firstQueryWith(feed, "lqCrashAt")) << "nothing is known of the crash before the next launch";

    // The scan waits for the sound to settle, which takes something playing, and then keeps clear of the launch.
    const TonePlayer player(program.server, {});
    RunningProgram next = program.launch();
    next.waitFor(
        "a feed request that carries the crash", [&] { return firstQueryWith(feed, "lqCrashAt").has_value(); },
        CrashCollector::scanDelay + PrivateSoundServer::patience);
    const auto query = *firstQueryWith(feed, "lqCrashAt");
    EXPECT_EQ(valueOf(query, "lqCrashes"), "1-9");
    const std::string location = valueOf(query, "lqCrashAt");
    std::smatch parts;
    const std::regex form(
        fmt::format("^{}:{}:c:([0-9a-f]+)(-[0-9a-f]+)*$", Bundle::buildNumber(), architectureLetter()));
    ASSERT_TRUE(std::regex_match(location, parts, form)) << location;
    const std::string function = functionAt(program.executable, parts[1]);
    EXPECT_THAT(function, testing::Not(testing::StartsWith("??"))) << "at " << parts[1];
    EXPECT_EQ(next.quit(), 0);
}

}  // namespace
}  // namespace lq
