/*
 * Checks the line about crash reports that closes the copied diagnostics. The real desktop
 * services run on a simulated system: reports are files in a temporary home, their age is set by
 * hand against the scheduler's clock, and a recording workspace stands in for the clipboard.
 */
#include "Lumaquintrel/App/AppDesktopServices.h"
#include "Lumaquintrel/Services/AppDirectory.h"
#include "Platform/Desktop/Workspace.h"
#include "support/Controller/ControllerTest.h"

namespace lq {
namespace {

using testing::EndsWith;

class RecordingWorkspace final : public Workspace {
public:
    void openLink(const std::string& url) override { links.push_back(url); }
    void reveal(const std::filesystem::path& file) override { revealed.push_back(file); }
    // Each copy replaces the one before, so a test sees the latest text.
    void copyText(const std::string& text) override { copied = text; }

    std::vector<std::string> links;
    std::vector<std::filesystem::path> revealed;
    std::string copied;
};

/// The services as the application gives them, to a controller on the simulated system.
class AppDesktop : public ControllerTest {
protected:
    AppDesktop() {
        std::filesystem::create_directories(reports);
        desktop = appDesktopServices(workspace, apps, scheduler, reports);
    }

    /// A report of this application's, or another's, written `age` ago.
    void writeReport(const std::string& name, Duration age) {
        const std::filesystem::path file = home.write(std::filesystem::path("reports") / name, "{}\n{}\n");
        // The age is counted back from the scheduler's time and not the computer's, so that the
        // limit of 30 days falls where the test expects it.
        std::filesystem::last_write_time(file, std::chrono::file_clock::from_sys(scheduler.wallTime() - age));
    }

    RecordingWorkspace workspace;
    AppDirectory apps{[] { return std::vector<DesktopEntry>{}; }};
    std::filesystem::path reports = home / "reports";
};

TEST_F(AppDesktop, TheCopiedReportEndsWithTheLineAboutTheApplicationsOwnCrashes) {
    struct Case {
        const char* why;
        std::vector<std::pair<std::string, Duration>> reports;
        std::string line;
    };
    // The files stay from case to case, so the order matters: the last case still has the old
    // report and the stranger's lying there, and must count 2 and not 4.
    const std::vector<Case> cases{
        {"none", {}, "Crash reports: none in the last 30 days"},
        {"an old one and a stranger's",
         {{"Lumaquintrel-old.ips", 31 * 24h}, {"Other-new.ips", 1h}},
         "Crash reports: none in the last 30 days"},
        {"two recent ones",
         {{"Lumaquintrel-first.ips", 48h}, {"Lumaquintrel-second.ips", 1h}},
         "Crash reports: 2 in the last 30 days, newest Lumaquintrel-second.ips"},
    };
    AudioController& audio = start();
    audio.status().beginDiagnostics();
    settle();
    // The diagnostics run once, before any report is written. The line must therefore be made
    // afresh at each copy.
    ASSERT_TRUE(audio.status().diagnosticsReport());
    for (const Case& each : cases) {
        SCOPED_TRACE(each.why);
        for (const auto& [name, age] : each.reports)
            writeReport(name, age);
        audio.status().copyDiagnosticsReport();
        EXPECT_THAT(workspace.copied, EndsWith("\n" + each.line));
    }
}

}  // namespace
}  // namespace lq
