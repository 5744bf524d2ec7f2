/*
 * Builds mixer topologies on a scripted host and checks the buses returned, the taps left behind
 * and the reason given for a fallback. A build creates the app taps first, then the system tap
 * that excludes their processes, then the aggregate, and reads the result back before accepting
 * it. A failure or defect is unwound before a simpler topology is tried, ending with bus zero
 * alone. The latch counts repeated failures so that app buses can be skipped, and the last test
 * runs the teardown on the simulated audio system.
 */
#include "CaptureCore/Mixer/MixerTopology.h"
#include "CaptureCore/Mixer/MixerTopologyLatch.h"
#include "support/CaptureFailure.h"
#include "support/SimulatedAudioSystem.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <map>

namespace lq {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Keys = std::vector<std::string>;
using Objects = std::vector<AudioObjectID>;
using TopologyDegradation::DroppedBuses;

/// Builds what it is asked for, and reports it truthfully unless a test says otherwise. Taps are numbered from 1.
struct ScriptedHost final : MixerTopologyHost {
    AudioObjectID createSystemTap(const Objects& excluded) override { return create("system tap", excluded); }
    AudioObjectID createIncludeTap(const Objects& processes, const std::string& label) override {
        return create("tap for " + label, processes);
    }
    std::string tapUID(AudioObjectID tap) override {
        attempt("UID");
        return fmt::format("tap{}", tap);
    }
    void createAggregate(const Keys& tapUIDs) override {
        attempt("aggregate");
        aggregate = tapUIDs;
    }
    std::optional<Keys> aggregateTapList() override { return tapList.value_or(aggregate); }
    std::optional<std::set<AudioObjectID>> tapProcessSet(AudioObjectID tap) override {
        // Without an override this returns what the tap was created with. An override that holds
        // nullopt stands for a description that cannot be read.
        return processSets.contains(tap) ? processSets[tap] : std::set(taps.at(tap).begin(), taps.at(tap).end());
    }
    std::vector<MixerInputStream> aggregateInputStreams() override {
        // One stereo stream for each tap, with the start channel left at its default. The
        // dereference needs an aggregate to exist.
        return streams.value_or(std::vector<MixerInputStream>(aggregate->size(), {2}));
    }
    bool destroyAggregate() override {
        aggregate.reset();
        return true;
    }
    // The stuck tap is tested first, so it stays in the map. Destroying an unknown tap, or the
    // same tap twice, also reports false.
    bool destroyProcessTap(AudioObjectID tap) override { return tap != stuckTap && taps.erase(tap) == 1; }

    void attempt(const std::string& step) {
        // A step without an entry starts at 0 and passes. With 1, the first attempt throws and the
        // next one passes, which is how a test lets the fallback succeed.
        if (failures[step]-- > 0) {
            throw CapturePipelineError{CaptureStage::aggregate, step + " failed"};
        }
    }
    AudioObjectID create(const std::string& step, const Objects& processes) {
        // Comes before the numbering, so a refused creation leaves no tap and uses up no number.
        attempt(step);
        taps[++lastTap] = processes;
        return lastTap;
    }

    std::map<AudioObjectID, Objects> taps;
    std::optional<Keys> aggregate;
    AudioObjectID lastTap = 0;

    std::map<std::string, int> failures;  ///< How many more times each step fails.
    AudioObjectID stuckTap = noAudioObject;
    // The outer optional says whether a test overrides the list, the inner one whether the list
    // can be read. A plain emplace() therefore means "unreadable", while the unset default reports
    // the true list.
    std::optional<std::optional<Keys>> tapList;
    std::map<AudioObjectID, std::optional<std::set<AudioObjectID>>> processSets;
    std::optional<std::vector<MixerInputStream>> streams;
};

constexpr AudioObjectID ownProcess = 100;
const std::vector<MixerAppBus> oneApp{{"a", {10, 11}}};

// The objects in leftAlone are kept out of the system tap without getting a tap of their own. The
// false says that the build is not latched.
MixerTopologyOutcome build(ScriptedHost& host, const std::vector<MixerAppBus>& apps, const Objects& leftAlone = {}) {
    return MixerTopology::buildWithFallback(ownProcess, apps, leftAlone, false, host);
}

// Compares the whole tap map, so an app tap left over from an abandoned attempt fails here.
// ASSERT_EQ leaves this helper only, and the calling test goes on.
void expectOnlyBusZero(const ScriptedHost& host, const MixerTopologyOutcome& outcome) {
    ASSERT_EQ(outcome.buses.size(), 1U);
    EXPECT_THAT(host.taps, ElementsAre(testing::Pair(outcome.buses[0].tapID, Objects{ownProcess})));
    EXPECT_EQ(host.aggregate, Keys{outcome.buses[0].tapUID});
}

TEST(MixerTopology, WithoutAppsThereIsOneBusAndNothingToVerify) {
    ScriptedHost host;
    const auto outcome = build(host, {});

    expectOnlyBusZero(host, outcome);
    EXPECT_EQ(outcome.summary(), "1 bus(es); verification not run (single-tap path)");
    // With a single bus the offset is the 6 passed in. In the next test the same 6 plays no part,
    // because the offsets come from the positions of the buses.
    EXPECT_THAT(MixerTopology::busChannelOffsets(outcome.buses, 6), ElementsAre(6));
}

TEST(MixerTopology, EachAppIsOnItsOwnBusAndOffBusZeroWhereverTheSystemPutsIt) {
    ScriptedHost host;
    // The list comes back in another order and in other letter case. UIDs are matched without
    // regard to case, so tap3 is found at position 1, tap1 at 2 and tap2 at 0, and two channels
    // for each position give the offsets 2, 4 and 0.
    host.tapList = Keys{"TAP2", "tap3", "Tap1"};
    // The start channels are out of order, but together they cover 0, 2 and 4 without a gap, which
    // is enough.
    host.streams = {{2, 4}, {2, 0}, {2, 2}};
    const auto outcome = build(host, {{"a", {10, 11}}, {"b", {20}}}, {30, 10});

    EXPECT_THAT(outcome.buses, ElementsAre(MixerBusBinding{std::nullopt, 3, "tap3", 1},
                                           MixerBusBinding{"a", 1, "tap1", 2}, MixerBusBinding{"b", 2, "tap2", 0}));
    EXPECT_THAT(MixerTopology::busChannelOffsets(outcome.buses, 6), ElementsAre(2, 4, 0));
    EXPECT_EQ(host.aggregate, (Keys{"tap3", "tap1", "tap2"}));
    // Process 10 belongs to app "a" and is also to be left alone, yet it is excluded once. With
    // our own process that makes the 5 objects in the summary.
    EXPECT_THAT(host.taps[3], ElementsAre(ownProcess, 10, 11, 20, 30));
    EXPECT_THAT(outcome.leftAloneObjects, ElementsAre(30, 10));
    EXPECT_EQ(outcome.summary(), "3 bus(es); exclusion of 5 process object(s) across 2 include tap(s), tap list and "
                                 "input geometry all verified");
}

TEST(MixerTopology, AnAppThatCannotHaveABusStaysOnBusZero) {
    ScriptedHost host;
    host.failures["tap for refused"] = 1;
    // "refused" fails when its tap is created, "quit" has no process, and "twin" shares process 11
    // with the earlier "a". The summary lists the apps ruled out before any tap creation first, so
    // "refused" comes last there although it comes first here.
    const std::vector<MixerAppBus> apps{{"refused", {5}}, {"a", {10, 11}}, {"quit", {}}, {"twin", {11, 12}}};
    const auto outcome = build(host, apps);

    EXPECT_EQ(appBusesWithBindings(apps, outcome.buses), oneApp);
    // Processes 5 and 12 are not excluded, so the apps that got no bus are still captured by bus
    // zero.
    EXPECT_THAT(host.taps[outcome.buses[0].tapID], ElementsAre(ownProcess, 10, 11));
    EXPECT_THAT(
        outcome.summary(),
        testing::StartsWith("2 bus(es); DEGRADED dropped=[quit,twin,refused] (quit: no live audio process, twin: "
                            "1 process object(s) already on an earlier bus, tap for refused failed); "));
}

TEST(MixerTopology, FifteenAppsGetABusAndOneThatDoesNotRunTakesNone) {
    // "quit" comes first to show that it uses up no place: k1 to k15 get the 15 app buses, bus
    // zero makes 16, and k16 is the one over the ceiling.
    std::vector<MixerAppBus> apps{{"quit", {}}};
    for (AudioObjectID app = 1; app <= 16; ++app) {
        apps.push_back({fmt::format("k{}", app), {app}});
    }
    ScriptedHost host;
    const auto outcome = build(host, apps);

    EXPECT_EQ(outcome.buses.size(), 16U);
    EXPECT_EQ(
        std::get<DroppedBuses>(outcome.degradation),
        (DroppedBuses{{"quit", "k16"}, "quit: no live audio process, k16: bus ceiling of 15 app bus(es) reached"}));
}

TEST(MixerTopology, AnyDefectOrFailureIsUnwoundAndReplacedByBusZeroAlone) {
    struct Case {
        // Plain function pointers are enough, since the lambdas below capture nothing.
        void (*spoil)(ScriptedHost&);
        const char* detail;
    };
    // The app's tap is 1, and bus 0's is 2.
    for (const auto& [spoil, detail] : {
             Case{[](ScriptedHost& host) { host.tapList.emplace(); }, "aggregate tap list unreadable"},
             Case{[](ScriptedHost& host) { host.tapList = Keys{"tap2"}; },
                  "tap tap1 missing from the read-back tap list"},
             Case{[](ScriptedHost& host) {
                      // Both descriptions are unreadable, and both defects are reported, with bus
                      // 0 ahead of the app.
                      host.processSets = {{1, std::nullopt}, {2, std::nullopt}};
                  },
                  "tap description unreadable for bus 0; tap description unreadable for a"},
             Case{[](ScriptedHost& host) { host.processSets[2] = std::set{ownProcess}; },
                  "bus 0 does not exclude 2 tapped process object(s): a double-audio configuration"},
             Case{[](ScriptedHost& host) {
                      // Process 12 is one too many. The set has to match exactly, so holding the
                      // wanted processes is not sufficient.
                      host.processSets[1] = std::set{10U, 11U, 12U};
                  },
                  "include tap for a does not hold exactly its process objects"},
             Case{[](ScriptedHost& host) {
                      // The layout has no gap, but three streams for two taps mean that a stream
                      // cannot be assigned to a bus by its position.
                      host.streams = {{2, 0}, {2, 2}, {2, 4}};
                  },
                  "expected 2 stereo input stream(s), got [2, 2, 2]"},
             Case{[](ScriptedHost& host) {
                      // Bus "a" is at position 1 and so needs channels 2 and 3, four in total,
                      // while 2 + 1 gives 3. The one short stream is reported as two defects.
                      host.streams = {{2, 0}, {1, 4}};
                  },
                  "expected 2 stereo input stream(s), got [2, 1]; bus a needs input channels up to 4 but the aggregate "
                  "has 3"},
             Case{[](ScriptedHost& host) {
                      // The count and the widths are right, but the second stream should start at
                      // channel 2 and starts at 4.
                      host.streams = {{2, 0}, {2, 4}};
                  },
                  "input streams start at channels [0, 4], not a contiguous stereo layout"},
             Case{[](ScriptedHost& host) { host.failures["system tap"] = 1; }, "system tap failed"},
             Case{[](ScriptedHost& host) { host.failures["UID"] = 1; }, "UID failed"},
             Case{[](ScriptedHost& host) { host.failures["aggregate"] = 1; }, "aggregate failed"},
         }) {
        SCOPED_TRACE(detail);
        ScriptedHost host;
        spoil(host);
        const auto outcome = build(host, oneApp);

        expectOnlyBusZero(host, outcome);
        EXPECT_EQ(outcome.summary(),
                  fmt::format("1 bus(es); DEGRADED global-only ({}); verification not run (single-tap path)", detail));
    }
}

TEST(MixerTopology, WhenEvenBusZeroFailsNoMutedTapIsLeft) {
    for (const std::string step : {"system tap", "UID", "aggregate"}) {
        ScriptedHost host;
        // One failure for the attempt with the app bus and one for bus zero alone, so no fallback
        // is left and the error reaches the caller.
        host.failures[step] = 2;
        EXPECT_EQ(captureFailureOf([&] { build(host, oneApp); }),
                  CapturePipelineError(CaptureStage::aggregate, step + " failed"));
        EXPECT_THAT(host.taps, IsEmpty());
    }
}

TEST(MixerTopology, NothingIsBuiltOnTopOfATapThatWouldNotGo) {
    // Takes the host by value, so the same script can be used for several runs.
    const auto expectRefusal = [](ScriptedHost host, const std::vector<MixerAppBus>& apps) {
        // Tap 1 is the app's tap when there is an app and the system tap when there is none, so
        // both kinds are covered.
        host.stuckTap = 1;
        EXPECT_EQ(captureFailureOf([&] { build(host, apps); }),
                  CapturePipelineError(
                      CaptureStage::mixerTopology,
                      "could not release an abandoned mixer topology; refusing to build on top of a live muted tap"));
        // The scripted failure is used up by now, so a second attempt would have succeeded. That
        // tap 1 is alone shows that no such attempt was made.
        EXPECT_THAT(host.taps, ElementsAre(testing::Key(1)));
        EXPECT_EQ(host.aggregate, std::nullopt);
    };
    ScriptedHost failing;
    failing.failures["aggregate"] = 1;
    ScriptedHost defective;
    defective.tapList.emplace();

    expectRefusal(failing, {});
    expectRefusal(failing, oneApp);
    expectRefusal(defective, oneApp);
}

TEST(MixerTopology, LeavingProcessesAloneIsGivenUpBeforeTheAppBusesAre) {
    ScriptedHost host;
    // A single failure costs the request to leave process 30 alone. The retry still has the app
    // bus, and 30 is missing from its exclusions.
    host.failures["system tap"] = 1;
    const auto outcome = build(host, oneApp, {30});

    EXPECT_THAT(appKeysOf(outcome.buses), ElementsAre("a"));
    EXPECT_THAT(outcome.leftAloneObjects, IsEmpty());
    EXPECT_THAT(host.taps[outcome.buses[0].tapID], ElementsAre(ownProcess, 10, 11));
}

TEST(MixerTopology, ALatchedBuildDoesNotTryAppBuses) {
    ScriptedHost host;
    const auto outcome = MixerTopology::buildWithFallback(ownProcess, oneApp, {}, true, host);

    expectOnlyBusZero(host, outcome);
    // The only tap ever numbered is bus zero's, so no app tap was created and then thrown away.
    EXPECT_EQ(host.lastTap, 1U);
    EXPECT_THAT(outcome.summary(), testing::HasSubstr("DEGRADED global-only (latched) (latched after 2 consecutive "));
}

TEST(MixerTopologyLatch, HoldsAfterTwoFailuresInARowOfOneSelectionOnOneOutput) {
    const Keys selection{"b", "a"};
    MixerTopologyLatch latch;
    // A failure of another selection does not count. If it did, the first failure in the loop
    // would be the second in a row and would latch.
    latch.record("desk", Keys{"a"}, false);
    // The success in the middle starts the count again, so the last failure here is the first of a
    // new run and the one after the loop is the second.
    for (const bool succeeded : {false, true, false}) {
        latch.record("desk", selection, succeeded);
        EXPECT_FALSE(latch.isLatched("desk", selection));
    }
    latch.record("desk", selection, false);

    EXPECT_TRUE(latch.isLatched("desk", Keys{"a", "b"}));
    // The selection "a" and "b" must differ from the single key "ab", which rules out comparing
    // keys joined without a separator.
    EXPECT_FALSE(latch.isLatched("desk", Keys{"ab"}));
    EXPECT_FALSE(latch.isLatched("headphones", selection));
}

TEST(MixerTopology, TeardownSparesStrangersAndKeepsWhatWouldNotGo) {
    VirtualScheduler scheduler;
    SimulatedAudioSystem audio{scheduler};
    const auto bind = [&audio](const std::string& key) {
        const AudioObjectID tap = *audio.createProcessTap(TapDescription::mixdownOf({}));
        return MixerBusBinding{key, tap, *audio.get(tap, property::tapUID)};
    };
    const std::vector buses{bind("gone"), bind("stranger"), bind("stuck"), bind("also stuck"), bind("unreadable")};
    audio.lose(buses[0].tapID);
    audio.giveToStranger(buses[1].tapID);
    // Two faults are meant for the two stuck taps. A destroy call for the lost tap or the
    // stranger's tap would use one up and change the remaining list.
    audio.fail({.call = AudioCall::destroyProcessTap, .status = AudioStatus{-50}, .times = 2});
    // A UID that cannot be read does not prove that the tap is someone else's, so this tap is
    // still destroyed. A UID that reads differently spares the tap.
    audio.fail({.property = property::tapUID, .object = buses[4].tapID});

    const auto [remaining, error] = MixerTopology::destroyBusTaps(audio, buses);

    EXPECT_THAT(appKeysOf(remaining), ElementsAre("stuck", "also stuck"));
    // Two taps failed, but the error names the first one. The remaining list is what tells the
    // caller about both.
    EXPECT_EQ(error,
              CapturePipelineError(CaptureStage::teardown, "process tap teardown failed for stuck (OSStatus -50)"));
    EXPECT_TRUE(audio.exists(buses[1].tapID));
    EXPECT_FALSE(audio.exists(buses[4].tapID));
}

}  // namespace
}  // namespace lq
