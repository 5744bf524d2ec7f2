/*
 * Follows audio processes from the system's list to mixer buses. readAudioProcesses reads the
 * process objects, identity derives a grouping key for one of them, and appGroups joins the
 * processes that share a key. appBuses then picks the wanted groups in the wanted order, and
 * busesAreStale compares buses built earlier with freshly read groups. The simulated system
 * supplies the processes, while the bus tests at the end use plain values.
 */
#include "CaptureCore/Mixer/SystemProcessIdentity.h"
#include "support/SimulatedAudioSystem.h"

#include <gmock/gmock.h>

namespace lq {
namespace {

using namespace MixerProcessResolution;
using testing::ElementsAre;
using testing::IsEmpty;
using enum Identity::Source;
using Keys = std::vector<std::string>;

// The order of the members matters: audio is built on scheduler, and speakers and host both refer
// to audio.
struct ProcessGrouping : testing::Test {
    VirtualScheduler scheduler;
    SimulatedAudioSystem audio{scheduler};
    SimulatedDevice& speakers = audio.plugIn(sampleDevices::speakers);
    SystemProcessIdentity host{audio};
};

TEST_F(ProcessGrouping, DevicesAreReadOnlyOfProcessesThatPlayOrAreNamed) {
    audio.ownProcess().quit();
    const AudioObjectID playing = audio.launch("org.example.Playing").play().id();
    const AudioObjectID paused = audio.launch("org.example.Paused").play().pause().id();
    // Keeps the processes that list the speakers as their output, so a process whose devices were
    // not read drops out.
    const auto withDevices = [this](const AudioProcessQuery& query) {
        AudioObjectList objects;
        for (const MixerAudioProcess& process : readAudioProcesses(audio, query)) {
            if (process.outputDevices == AudioObjectList{speakers.id()}) {
                objects.push_back(process.objectID);
            }
        }
        return objects;
    };

    EXPECT_THAT(withDevices({}), IsEmpty());
    EXPECT_THAT(withDevices({.includeOutputDevices = true}), ElementsAre(playing));
    EXPECT_THAT(withDevices({.includeOutputDevices = true, .alsoReadDevicesOf = {paused}}),
                ElementsAre(playing, paused));
    // Naming a process in "only" is enough to have its devices read, even though it is paused and
    // not in alsoReadDevicesOf.
    EXPECT_THAT(withDevices({.includeOutputDevices = true, .only = std::set{paused}}), ElementsAre(paused));
    // An empty set asks for no process at all, whereas an unset one, as in the queries above, does
    // not restrict the list.
    EXPECT_THAT(readAudioProcesses(audio, {.only = std::set<AudioObjectID>{}}), IsEmpty());
}

TEST_F(ProcessGrouping, OnlyAnUnusableProcessIDDropsAProcessFromTheList) {
    const SimulatedApp& app = audio.launch("org.example.Player").play();
    // A process ID of 0 counts as unusable, just like one that cannot be read.
    audio.misreport(property::processID, 0, audio.ownProcess().id());
    audio.fail({.property = property::processID, .object = audio.launch("org.example.Vanishing").id()});
    // Failing to read the bundle ID or the running state keeps the process in the list with
    // default values. The player is therefore expected without a bundle ID and as not playing,
    // although it plays.
    audio.fail({.property = property::bundleID});
    audio.fail({.property = property::isRunningOutput});

    EXPECT_THAT(readAudioProcesses(audio), ElementsAre(MixerAudioProcess{app.id(), app.processID()}));
}

TEST(EnclosingApplication, IsTheOutermostBundleOnThePath) {
    EXPECT_EQ(enclosingApplicationPath("/Apps/Music Maker.app/Frameworks/Helper.app/bin/Helper"),
              "/Apps/Music Maker.app");
    // A bare ".app" has no name and "b.apple" merely begins like the suffix, so the first real
    // bundle is at the end of the path. The match is also case-sensitive, as the next line shows.
    EXPECT_EQ(enclosingApplicationPath("/a/.app/b.apple//c.app"), "/a/.app/b.apple//c.app");
    EXPECT_EQ(enclosingApplicationPath("/Apps/Loud.APP/bin/loud"), std::nullopt);
    EXPECT_EQ(enclosingApplicationPath(""), std::nullopt);
}

TEST_F(ProcessGrouping, AKeyComesFromTheBundleThenTheResponsibleProcessThenTheHelperSuffix) {
    const ProcessID browser = audio.launch("org.example.Browser").processID();
    const ProcessID webHelper = audio.launch("com.apple.WebKit.GPU").processID();
    const ProcessID loneHelper = audio.launch("vendor.tool.helper").processID();
    const auto inside = [](const std::string& identifier) { return "/Applications/" + identifier + ".app/lib/run"; };
    struct Case {
        ProcessDescription process;
        // Empty when the process gets no key and so belongs to no app.
        std::optional<Identity> expected;
    };
    // The first row could be resolved in three ways, and its bundle wins. A web helper's own
    // bundle is passed over in favour of the responsible browser, but a web helper that is itself
    // the responsible process gives no key. The key of a responsible process is taken whole, so
    // "vendor.tool.helper" keeps its suffix.
    for (const auto& [process, expected] : {
             Case{{"in a bundle", "x.y.helper", inside("vendor.editor"), browser},
                  {{"vendor.editor", enclosingApplication}}},
             Case{{"a web helper", {}, inside("com.apple.WebKit.WebContent"), browser},
                  {{"org.example.Browser", responsibleApplication}}},
             Case{{"working for a helper", {}, {}, loneHelper}, {{"vendor.tool.helper", responsibleApplication}}},
             Case{{"working for a web helper", {}, {}, webHelper}, std::nullopt},
             Case{{"a helper on its own", "vendor.editor.helper.gpu", inside("vendor.editor.helper")},
                  {{"vendor.editor", strippedHelperSuffix}}},
             Case{{"a capital H", "vendor.editor.Helper"}, std::nullopt},
             Case{{"no dot left", "tool.helper"}, std::nullopt},
             Case{{"a web helper's helper", "com.apple.WebKit.GPU.helper"}, std::nullopt},
             Case{{"outside any bundle", "vendor.editor", "/usr/bin/editor"}, std::nullopt},
         }) {
        // For the suffix rows, the identifier is cut at a lower-case ".helper", so
        // "vendor.editor.helper.gpu" gives "vendor.editor". The result is refused if it has no dot
        // left, as with "tool", or if it is a web helper again.
        EXPECT_EQ(identity(audio.launchProcess(process).processID(), process.bundleID, host), expected) << process.name;
    }
}

TEST_F(ProcessGrouping, AnAppsProcessesFormOneGroupAndWeAreInNone) {
    const SimulatedApp& browser = audio.launch("org.example.Browser");
    const SimulatedApp& player = audio.launch("org.example.Player");
    const SimulatedApp& helper = audio.launchHelperOf(browser).play();
    // Our own helper plays too, and must be left out along with our own process.
    audio.launchHelperOf(audio.ownProcess()).play();
    auto processes = readAudioProcesses(audio);
    // Reversing the input shows that the groups are ordered by key and their objects by ID,
    // whatever order the processes arrive in.
    std::ranges::reverse(processes);

    // The browser counts as playing because its helper plays, although its main process does not.
    EXPECT_THAT(
        host.appGroups(processes),
        ElementsAre(ProcessGroup{"org.example.Browser", enclosingApplication, {browser.id(), helper.id()}, true},
                    ProcessGroup{"org.example.Player", enclosingApplication, {player.id()}, false}));
    EXPECT_THAT(readProcessObjects(audio, "org.example.Browser"), ElementsAre(browser.id(), helper.id()));
    EXPECT_THAT(readProcessObjects(audio, "org.example.Absent"), IsEmpty());
}

TEST(AppBuses, FollowTheWantedOrderAndNameTheAppsThatDoNotRun) {
    const std::vector<ProcessGroup> running{{"a", {}, {1, 2}}, {"c", {}, {3}}, {"unwanted", {}, {4}}};
    // The repeated "c" gives one bus and the repeated "b" is reported once.
    const AppBuses result = appBuses(Keys{"c", "b", "a", "c", "b"}, running);

    EXPECT_THAT(result.buses, ElementsAre(MixerAppBus{"c", {3}}, MixerAppBus{"a", {1, 2}}));
    EXPECT_THAT(result.keysWithoutProcesses, ElementsAre("b"));
}

TEST(AppBuses, AreStaleWhenAWantedAppGainsOrLosesAProcess) {
    const std::vector<MixerAppBus> built{{"a", {2, 1}}, {"unwanted", {9}}};
    const auto areStaleWith = [&built](const std::vector<ProcessGroup>& fresh) {
        return busesAreStale(Keys{"a", "b"}, built, fresh);
    };

    // Not stale: the order of the objects is ignored, "b" neither runs nor has a bus, and the keys
    // "other" and "unwanted" are not wanted.
    EXPECT_FALSE(areStaleWith({{"a", {}, {1, 2}}, {"other", {}, {7}}}));
    // The number of processes is unchanged, so the objects themselves have to be compared.
    EXPECT_TRUE(areStaleWith({{"a", {}, {1, 3}}}));
    EXPECT_TRUE(areStaleWith({{"a", {}, {1, 2}}, {"b", {}, {7}}}));
    EXPECT_TRUE(areStaleWith({}));
}

}  // namespace
}  // namespace lq
