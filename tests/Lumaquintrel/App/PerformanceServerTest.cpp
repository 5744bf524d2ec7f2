/*
 * Runs the program with --performance-test and judges it by its exit status, its output, and the
 * report and ready files it leaves. In these tests status 0 is a pass, 1 a failed or interrupted
 * run and 2 a refused switch. The runs need a tone to measure, so the tests either start a player
 * on the private server or leave the sound to the launch script.
 */
#include "AppState/Equalizer/Files/EqualizerStateCodec.h"
#include "CaptureEvents/CaptureStage.h"
#include "Lumaquintrel/App/ProgramTest.h"
#include "Platform/Text/Strings.h"

#include <fmt/core.h>

namespace lq {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::StartsWith;

class PerformanceRun : public ProgramTest {
protected:
    // Runs after the base constructor has completed the first run, so the acceptance removed here
    // stays away: the performance test has to work without it.
    PerformanceRun() {
        preferences().remove("license.v1.acceptedVersion");
        environment["QT_QPA_PLATFORM"] = "";
    }

    /// A busy machine may make the sound drop out, and the report is right to say so. Nothing else may fail.
    static void expectToPass(RunningProgram& run) {
        // Waits for the exit first, so that the output is complete when it is read.
        const int exitStatus = run.waitForExit();
        const std::string output = run.output();
        EXPECT_THAT(output, HasSubstr(fmt::format("PASS {}", title(CaptureStage::nonZeroInput)))) << run.log();

        bool droppedOut = false;
        for (const auto& line : splitLines(output)) {
            if (line.starts_with("FAIL")) {
                EXPECT_THAT(std::string(line), HasSubstr(title(CaptureStage::dropoutCounter)));
                droppedOut = true;
            }
        }
        // Dropouts are the one failure let through, and the status must agree with them: no FAIL
        // line needs 0, a dropout line needs 1.
        EXPECT_EQ(exitStatus, droppedOut ? 1 : 0);
    }

    // No test passes these names to the program, so they must match the ones it uses by itself.
    const fs::path ready = temporary() / "the-app-performance-ready.txt";
    const fs::path report = temporary() / "the-app-performance-report.txt";
};

TEST_F(PerformanceRun, ReportsToItsFileAndToStandardOutput) {
    const TonePlayer player(server, {});
    RunningProgram run = launch({"--performance-test", "--diagnostics-seconds=0.7"});
    expectToPass(run);
    EXPECT_THAT(run.output(), HasSubstr("callbacks in 0.7 s"));
    EXPECT_EQ(contentsOf(report), run.output());
}

TEST_F(PerformanceRun, PlaysItsOwnStateFileUntilItIsInterrupted) {
    // The stored preset takes 9 dB off, so hearing +5 dB shows that the file named by the switch
    // is played instead.
    const fs::path state = home.write(temporary() / "own.json", EqualizerStateCodec::encode(stateAt1kHz(5)));
    OutputRecorder speakers(server);
    const TonePlayer player(server, {});
    // The duration is far longer than the test needs, so it is the interruption that ends the run.
    // The ready file tells when to start listening.
    RunningProgram run =
        launch({"--performance-test", "--diagnostics-seconds=200", "--performance-state=" + state.string()});
    run.waitFor("the ready file", [&] { return fs::exists(ready); });
    EXPECT_TRUE(hears(speakers, 5));

    EXPECT_EQ(run.quit(), 1);
    // Once the run has ended, the tone must be back at its own level.
    EXPECT_TRUE(hears(speakers, 0));
}

TEST_F(PerformanceRun, FailsWithoutASoundServer) {
    server.kill();
    // A ready file left over would make a failed run look ready, so the program must remove it
    // even when it cannot measure.
    home.write(ready, "from an earlier run");
    RunningProgram run = launch({"--performance-test"});
    EXPECT_EQ(run.waitForExit(), 1);
    EXPECT_THAT(contentsOf(report), HasSubstr("\nFAIL "));
    EXPECT_FALSE(fs::exists(ready));
}

TEST_F(PerformanceRun, RefusesBadSwitches) {
    for (const auto& [given, answer] :
         {std::pair{"--performance-report=/etc/motd", "FAIL: --performance-report must name a file inside "},
          {"--diagnostics-seconds=soon", "FAIL: --diagnostics-seconds must be a number"}}) {
        RunningProgram run = launch({"--performance-test", given});
        EXPECT_EQ(run.waitForExit(), 2);
        EXPECT_THAT(run.output(), StartsWith(answer));
    }
}

TEST_F(PerformanceRun, IsWhatTheLaunchScriptShowsWithNeitherDisplayNorSoundServer) {
    server.kill();
    environment["DBUS_SESSION_BUS_ADDRESS"] = "";
    // The script takes the program's place as what is launched, and the program's path becomes the
    // script's first argument.
    const fs::path program = std::exchange(executable, LAUNCH_SCRIPT);
    RunningProgram run = launch({program, "--diagnostics-seconds=1"});
    expectToPass(run);
    EXPECT_THAT(run.output(), HasSubstr("private PipeWire"));
    EXPECT_THAT(run.output(), HasSubstr("Device: Virtual Speakers"));
}

}  // namespace
}  // namespace lq
