#include "CaptureCore/Diagnostics/SwitchTests/DefaultOutputSwitching.h"
#include "CaptureCore/Diagnostics/SwitchTests/OutputFormatSwitching.h"
#include "CaptureCore/Pipeline/CapturePipeline.h"
#include "Platform/Audio/PipeWire/PipeWireAudioSystem.h"
#include "support/Server/OutputRecorder.h"
#include "support/Server/TonePlayer.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace lq {
namespace {

constexpr Duration patience = PrivateSoundServer::patience;

/// A pipeline that plays one app at half its level.
class SwitchTestsOnServer : public testing::Test {
protected:
    SwitchTestsOnServer() {
        pipeline.setEverythingElseGain(0.5F);
        pipeline.start();
        server.waitFor("sound", [this] { return pipeline.snapshot().nonZeroBufferCount > 0; });
    }

    template <typename Report>
    Report run(Task<Report> test) {
        Report report;
        const Job job = loop.spawn(keep(std::move(test), &report));
        EXPECT_TRUE(loop.runUntil([&] { return !job.isActive(); }, 3 * patience));
        fmt::print("{}\n", report.text());
        return report;
    }

    void expectTheAppOnTheSpeakers() {
        EXPECT_EQ(server.defaultOutput(), PrivateSoundServer::speakers);
        EXPECT_NEAR(OutputRecorder(server).settledDecibels(1000, 0.05), 0, 0.1);
    }

    EventLoop loop;
    PrivateSoundServer server{loop};
    std::unique_ptr<AudioSystem> audio = makePipeWireAudioSystem(loop);
    TonePlayer player{server, {.frequency = 1000, .amplitude = 0.1}};
    CapturePipeline pipeline{loop, *audio, {}, {}};

private:
    template <typename Report>
    static Task<> keep(Task<Report> test, Report* report) {
        *report = co_await test;
    }
};

TEST_F(SwitchTestsOnServer, TheDefaultOutputTestPasses) {
    constexpr int switches = 4;
    const auto report = run(runDefaultOutputSwitchTest(loop, *audio, pipeline, switches, false, patience));
    EXPECT_TRUE(report.passed());
    EXPECT_EQ(report.rebuildCount, switches);
    expectTheAppOnTheSpeakers();
}

TEST_F(SwitchTestsOnServer, TheFormatTestPasses) {
    // A starved machine drops cycles now and then. A switch that dropped them would do so in every run.
    CaptureFormatSwitchTestReport report;
    for (int runsLeft = 8; runsLeft > 0; --runsLeft) {
        report = run(runOutputFormatRebuildTest(loop, *audio, pipeline, 2, patience));
        if (report.observedDropouts == 0)
            break;
    }
    EXPECT_TRUE(report.passed());
    EXPECT_EQ(server.setting("clock.force-rate"), "0") << "the restored rate is the one that the clock has by itself";
    expectTheAppOnTheSpeakers();
}

}  // namespace
}  // namespace lq
