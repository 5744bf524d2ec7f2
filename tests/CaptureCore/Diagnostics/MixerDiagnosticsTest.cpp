#include "CaptureCore/Diagnostics/MixerSignatures.h"
#include "CaptureCore/Mixer/MixerEnergySnapshot.h"
#include "CaptureCore/Render/IOProcStorage.h"
#include "support/StreamBuffers.h"

#include <gmock/gmock.h>

#include <cmath>

namespace lq {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using Keys = std::vector<std::string>;

/// Three buses that lie in the input as bus 0, b, a.
struct MixerDiagnostics : testing::Test {
    const std::vector<MixerBusBinding> bindings{
        {}, {.appKey = "a", .tapListPosition = 2}, {.appKey = "b", .tapListPosition = 1}};
    const MixerControlState state{.appGains = {{"a", 0.25F}}};
    IOProcStorage storage{{.sampleRate = 48000, .busChannelOffsets = {0, 4, 2}, .busGains = state.busGains(bindings)},
                          std::make_shared<CaptureCounters>(),
                          {}};

    void SetUp() override { storage.mixerProbe().setEnergyArmed(true); }

    void play(float everythingElse, float a, float b) {
        const StreamBuffers input{{{{everythingElse, everythingElse, b, b, a, a}, 8}}};
        const StreamBuffers output{{{{0, 0}, 8}}};
        storage.render({input.buffers(), output.buffers()});
    }

    /// The rows and signatures of a window that began with `before`.
    Keys linesSince(const MixerProbeSample& before, std::uint64_t rebuildCount = 0) {
        const auto window =
            MixerObservationWindow::between(before, MixerProbeSample::read(&storage, rebuildCount), bindings, 0, state);
        isClean = mixerObservationsAreClean(window.observations, window.rejectedGains);
        Keys lines;
        for (const MixerBusObservation& bus : window.observations) {
            lines.push_back(bus.diagnosticRow(window.callbacks));
        }
        std::ranges::copy(mixerObservationSignatures(window.observations, window.rejectedGains, window.continues),
                          std::back_inserter(lines));
        return lines;
    }

    bool isClean = false;
};

TEST_F(MixerDiagnostics, AWindowReportsWhatEachBusCarriedWithinIt) {
    play(0.1F, 0.1F, 0.1F);
    const auto before = MixerProbeSample::read(&storage, 0);
    play(1, 0.5F, 0);
    play(0, 0.5F, 0);

    EXPECT_THAT(
        linesSince(before),
        ElementsAre("bus0 everything-else tap#0 ch0-1 gain=1.00 nonZero=1/2 rms=-3.0dBFS",
                    "bus1 a tap#2 ch4-5 gain=0.25 nonZero=2/2 rms=-6.0dBFS",
                    "bus2 b tap#1 ch2-3 gain=1.00 nonZero=0/2 rms=silent",
                    "SIGNATURE mixer-bus-no-audio=[b]: either the app was not playing or its include tap is not "
                    "delivering"));
    EXPECT_TRUE(isClean);

    const Keys afterARebuild = linesSince(before, 1);
    EXPECT_THAT(afterARebuild[1], testing::HasSubstr("nonZero=3/3"));
    EXPECT_THAT(afterARebuild.back(), StartsWith("SIGNATURE mixer-observation-restarted: "));
}

TEST_F(MixerDiagnostics, BadSamplesOrRefusedGainsFailTheWindow) {
    auto before = MixerProbeSample::read(&storage, 0);
    play(0, std::nanf(""), 0);
    EXPECT_THAT(linesSince(before), ElementsAre(testing::_, testing::EndsWith("rms=not measured nonFinite=1"),
                                                testing::_, "SIGNATURE mixer-bus-non-finite=[a]"));
    EXPECT_FALSE(isClean);

    before = MixerProbeSample::read(&storage, 0);
    ASSERT_TRUE(storage.publishGains(std::array{1.0F, 2.0F, 1.0F}));
    play(1, 1, 1);
    EXPECT_EQ(linesSince(before).back(), "SIGNATURE mixer-gain-rejected=1");
    EXPECT_FALSE(isClean);
}

TEST_F(MixerDiagnostics, TheMetersReadRunningTotalsByKey) {
    play(1, 0.5F, 0);

    EXPECT_EQ(MixerEnergySnapshot::read(&storage, std::span{bindings}.first(2), 7),
              (MixerEnergySnapshot{7, true, {{std::nullopt, 16, 16}, {"a", 4, 16}, {std::nullopt, 0, 16}}}));
    EXPECT_EQ(MixerEnergySnapshot::read(nullptr, bindings, 7), MixerEnergySnapshot{.generation = 7});
    EXPECT_EQ(MixerProbeSample::read(nullptr, 7), MixerProbeSample{});
}

TEST_F(MixerDiagnostics, BusesAreDescribedWhereTheyLie) {
    EXPECT_EQ(describeMixerBuses(bindings), "buses=[0:everything-else tap#0 ch0-1, 1:a tap#2 ch4-5, 2:b tap#1 ch2-3]");
    EXPECT_EQ(describeMixerBuses(std::span{bindings}.first(1)),
              "buses=[0:everything-else tap#0 ch=attributed (see the aggregate row)]");
}

TEST(MixerProbeSample, DoesNotContinueOnceAnythingWentBackwards) {
    using Sample = MixerProbeSample;
    const Sample earlier{.callbacks = 5, .buses = {{5, 5, 5, 5}}, .rejectedGains = 5, .energyIsArmed = true};
    EXPECT_TRUE(Sample::continues(earlier, earlier));

    for (const auto spoil : {
             +[](Sample& later) { later.energyIsArmed = false; },
             +[](Sample& later) { later.buses.push_back(later.buses[0]); },
             +[](Sample& later) { --later.callbacks; },
             +[](Sample& later) { --later.rejectedGains; },
             +[](Sample& later) { --later.buses[0].nonZero; },
             +[](Sample& later) { --later.buses[0].energySum; },
             +[](Sample& later) { --later.buses[0].energySamples; },
             +[](Sample& later) { --later.buses[0].nonFinite; },
         }) {
        Sample later = earlier;
        spoil(later);
        EXPECT_FALSE(Sample::continues(earlier, later));
    }
}

TEST(MixerSignatures, NameWhyAppsHaveNoBus) {
    using namespace TopologyDefect;
    using namespace TopologyDegradation;
    using Defects = std::vector<MixerTopologyDefect>;

    EXPECT_THAT(mixerAppSignatures(Keys{"a", "b", "c"}, Keys{"b"}),
                ElementsAre("SIGNATURE mixer-app-not-running=[a,c]", "SIGNATURE mixer-app-on-own-output=[b]"));
    EXPECT_THAT(mixerTopologySignatures(None{}, {}), IsEmpty());
    EXPECT_THAT(mixerTopologySignatures(None{}, Defects{TapListUnreadable{}, ExclusionIncomplete{1}}),
                ElementsAre(StartsWith("SIGNATURE mixer-double-audio: "), "SIGNATURE mixer-attribution-unverified"));
    EXPECT_THAT(mixerTopologySignatures(DroppedBuses{{"a", "b"}}, Defects{IncludeTapMismatch{"c"}}),
                ElementsAre("SIGNATURE mixer-bus-dropped=[a,b]", "SIGNATURE mixer-include-tap-mismatch"));
    EXPECT_THAT(mixerTopologySignatures(GlobalOnly{}, {}), ElementsAre(StartsWith("SIGNATURE mixer-global-only: ")));
    EXPECT_THAT(mixerTopologySignatures(GlobalOnly{.latched = true}, {}),
                ElementsAre(StartsWith("SIGNATURE mixer-latched: ")));
}

}  // namespace
}  // namespace lq
