/*
 * Runs the audio system against a private PipeWire server with a session manager, real players and
 * recorders, and judges it by what is heard at the outputs and by what the server's own tools
 * list. The fixture holds the event loop, the server and the audio system; waiting is done by
 * running that loop, as changes reach the audio system through it. Most tests put a Path, which is
 * a tap played to a device at a gain, between a TonePlayer and an OutputRecorder, so the gain that
 * is measured tells whether sound went through the tap, past it or both ways. Others kill, freeze
 * or restart the server, or end the process that holds the tap.
 */
#include "Platform/Audio/PipeWire/PipeWireAudioSystem.h"
#include "support/Server/OutputRecorder.h"
#include "support/Server/TonePlayer.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <optional>

namespace lq {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// The amplitude of a player's tone as it reaches the output untouched. Measurements are in
// decibels relative to an expected amplitude, so 0 means exactly as loud as expected.
constexpr double level = 0.1;
constexpr auto speakers = PrivateSoundServer::speakers;
constexpr auto headphones = PrivateSoundServer::headphones;
constexpr PlayerKind bothKinds[] = {PlayerKind::native, PlayerKind::pulseAudio};

/// A tap that is played to a device at some gain.
class Path {
public:
    // Any step that fails here ends the test at once or fails it, as the results are dereferenced
    // without a check. The aggregate's UID begins with "path.", which
    // AMutedStreamKeepsItsLinksWhileItsTapIsMadeAgain searches for in the list of links.
    Path(AudioSystem& audio, const TapDescription& description, float gain, const std::string& device = speakers)
        : audio_(audio), tap_(*audio.createProcessTap(description)) {
        const std::string tapUID = *audio.get(tap_, property::tapUID);
        aggregate_ = *audio.createAggregate(
            {.uid = "path." + tapUID, .name = "Path", .mainSubDeviceUID = device, .tapUIDs = {tapUID}});
        const IOProcID proc = *audio.createIOProc(aggregate_, [gain](const IOCycle& cycle) {
            std::ranges::transform(cycle.input[0].samples, cycle.output[0].samples.begin(),
                                   [gain](float sample) { return sample * gain; });
        });
        EXPECT_EQ(audio.startIOProc(aggregate_, proc), AudioStatus::ok);
    }

    // The aggregate reads the tap, so it goes first, and its IOProc is not stopped before that.
    // The server may already be gone by now, as in ItWaitsForAServerAndComesBackWithIt, so the
    // results are judged by `isRemoved` and not compared with `ok`.
    ~Path() {
        EXPECT_TRUE(isRemoved(audio_.destroyAggregate(aggregate_)));
        EXPECT_TRUE(isRemoved(audio_.destroyProcessTap(tap_)));
    }

private:
    AudioSystem& audio_;
    AudioObjectID tap_;
    AudioObjectID aggregate_ = noAudioObject;
};

// Takes its description by value, so `everything` itself stays unmuted for the test that needs the
// original to be heard.
TapDescription muted(TapDescription description) {
    description.isMuted = true;
    return description;
}

// A global tap that leaves out no process.
const TapDescription everything = TapDescription::globalExcluding({});

/// Those of this process, which holds the audio system. The library's connection and nodes hold some each.
int eventDescriptorCount() {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        // An entry can vanish between being listed and being read. The error is then taken here
        // instead of thrown, and the empty path is not counted.
        std::error_code error;
        count += std::filesystem::read_symlink(entry.path(), error) == "anon_inode:[eventfd]" ? 1 : 0;
    }
    return count;
}

class PipeWire : public ::testing::Test {
protected:
    // Runs the loop while it waits, which a plain sleep would not do: the audio system would then
    // never learn of the change that is waited for. Returns false when the patience runs out.
    [[nodiscard]] bool eventually(const std::function<bool()>& condition) {
        return loop.runUntil(condition, PrivateSoundServer::patience);
    }

    AudioObjectID processOf(const TonePlayer& player) { return processOf(player.pid()); }

    /// Whether the player's sound goes to that device and nowhere else.
    [[nodiscard]] bool isOnlyOn(const TonePlayer& player, const std::string& device) {
        // Compares the whole list, so a player linked to two devices, or to none, fails as well.
        return server.linkedNodes(player.nodeName()) == std::vector<std::string>{device};
    }

    // A player's process is known to the audio system only some time after it starts, so this
    // waits for its object before returning it.
    AudioObjectID processOf(pid_t pid) {
        server.waitFor("the process", [&] { return *audio->processObject(pid) != noAudioObject; });
        return *audio->processObject(pid);
    }

    // The order matters: the server and the audio system are built on the loop, and members are
    // destroyed in reverse, so the audio system goes while the server and the loop are still
    // there.
    EventLoop loop;
    PrivateSoundServer server{loop};
    std::unique_ptr<AudioSystem> audio = makePipeWireAudioSystem(loop);
};

// The tap is not muted, so the original and its inverted copy meet at the output. One sample late
// at 48 kHz, the copy would be 2π · 997 / 48000 = 0.13 radians behind and leave about 0.13 of the
// tone, only 18 dB down, instead of silence.
TEST_F(PipeWire, TapIOProcAndDeviceRunInOneCycle) {
    OutputRecorder output(server);
    const TonePlayer player(server, {.frequency = 997});
    ASSERT_NEAR(output.settledDecibels(997, level), 0, 0.1);

    // The inverted copy cancels the original only if it is not one sample late.
    const Path inverter(*audio, everything, -1);
    EXPECT_TRUE(output.waitUntilGone(997));
}

TEST_F(PipeWire, AStreamThatStartsUnderATapIsCaught) {
    constexpr int starts = 7;
    OutputRecorder output(server);
    const Path path(*audio, muted(everything), 0.1F);
    for (const PlayerKind kind : bothKinds) {
        std::vector<double> leaks;
        for (int start = 0; start < starts; ++start) {
            // Taken before the player exists, so that the very first sound of the stream is in the
            // measured stretch.
            const Duration mark = output.position();
            const TonePlayer player(server, {.kind = kind});
            // Processed sound has an amplitude of 0.01 and unprocessed sound one of 0.1. The
            // threshold of `level / 4`, 0.025, lies between them, so the time above it is the time
            // that the stream was heard past the tap.
            ASSERT_NEAR(output.settledDecibels(1000, level / 10), 0, 0.1);
            leaks.push_back(toMilliseconds(output.since(mark).timeLouderThan(level / 4, 1000)));
        }
        // Sorted, the element at 7 / 2 = 3 is the median: at least four of the seven starts must
        // leak nothing at all, and the last element is the worst start.
        std::ranges::sort(leaks);
        fmt::print("unprocessed sound at {} starts, in ms: {}\n", starts, fmt::join(leaks, " "));
        // It is a race with the session manager, which a starved machine may lose now and then, but never by much.
        EXPECT_EQ(leaks[starts / 2], 0);
        EXPECT_LE(leaks.back(), 50);
    }
}

TEST_F(PipeWire, EveryAppIsHeardAgainAfterAQuitOrAKill) {
    OutputRecorder output(server);
    OutputRecorder second(server, headphones);
    // The session manager remembers one device for both runs of this application.
    const TonePlayer native(server, {.frequency = 1000, .appKey = "org.example.Native"});
    const TonePlayer bridged(server, {.frequency = 2000, .kind = PlayerKind::pulseAudio});
    TonePlayer sentAway(server, {.frequency = 3000, .appKey = "org.example.Native"});
    // Moved away from the default output by the user's choice, which the tap holder's coming and
    // going must not undo.
    sentAway.moveTo(headphones);

    // SIGKILL leaves the holder no chance to clean up, so the apps must be heard again without its
    // help. SIGTERM can be handled by it.
    for (const int signal : {SIGKILL, SIGTERM}) {
        // The tap is held by a process of its own, since this one could not be killed and still
        // measure. That both tones go from the speakers shows that the tap has taken hold before
        // the signal is sent.
        ChildProcess holder({TAP_HOLDER}, server.clientOptions());
        ASSERT_TRUE(output.waitUntilGone(1000));
        ASSERT_TRUE(output.waitUntilGone(2000));

        const Duration mark = output.position();
        holder.signal(signal);
        EXPECT_NEAR(output.settledDecibels(1000, level), 0, 0.1);
        EXPECT_NEAR(output.settledDecibels(2000, level), 0, 0.1);
        // Recorded from before the signal until both tones have settled. If that lasts 2500 ms and
        // a tone is louder than half its level for 2300 ms of it, its gap is 200 ms.
        const Recording after = output.since(mark);
        for (const double frequency : {1000, 2000}) {
            // All the time that it was not heard, from before the signal on.
            const double gap = toMilliseconds(after.duration() - after.timeLouderThan(level / 2, frequency));
            fmt::print("{} Hz was silent for {:.0f} ms after signal {}\n", frequency, gap, signal);
            EXPECT_LE(gap, 1000) << frequency;
        }
        // The third player is back on the headphones at full level, and its links show no other
        // node.
        EXPECT_NEAR(second.settledDecibels(3000, level), 0, 0.1);
        EXPECT_THAT(server.linkedNodes(sentAway.nodeName()), ElementsAre(headphones));
        EXPECT_TRUE(eventually([&] { return server.run({"pw-metadata"}).find("lumaquintrel") == std::string::npos; }));
    }
    EXPECT_TRUE(eventually([&] { return server.rememberedStreams().find("target=headphones") != std::string::npos; }));
    EXPECT_THAT(server.rememberedStreams(), Not(HasSubstr("lumaquintrel")));
}

TEST_F(PipeWire, NativeAndPulseAudioPlayersAreKnownByTheirAppInEveryRun) {
    struct Case {
        PlayerKind kind;
        std::string appKey;
        std::string expected;
    };
    // The command may be a symbolic link to a program of another name. A player that gives no app
    // key is expected under the name of the file that really runs, so the link is resolved first.
    const std::string native = std::filesystem::canonical("/usr/bin/pw-play").filename();
    const std::string bridged = std::filesystem::canonical("/usr/bin/paplay").filename();
    for (const auto& [kind, appKey, expected] :
         {Case{PlayerKind::native, "org.example.Player", "org.example.Player"},
          Case{PlayerKind::pulseAudio, "org.example.Player", "org.example.Player"},
          Case{PlayerKind::native, "", native}, Case{PlayerKind::pulseAudio, "", bridged}}) {
        SCOPED_TRACE(expected);
        AudioObjectID earlier = noAudioObject;
        // The first player has quit when the second starts. The two runs must get different
        // process objects but the same bundle ID, which is what lets an app be recognised again.
        for (int run = 0; run < 2; ++run) {
            const TonePlayer player(server, {.kind = kind, .appKey = appKey});
            const AudioObjectID process = processOf(player);
            EXPECT_NE(process, earlier);
            EXPECT_EQ(*audio->get(process, property::processID), player.pid());
            EXPECT_EQ(audio->get(process, property::bundleID).valueOr(""), expected);
            earlier = process;
        }
    }
}

TEST_F(PipeWire, AnAppKeepsTheDeviceThatTheUserChoseForIt) {
    auto player = std::make_unique<TonePlayer>(server, PlayerOptions{});
    // Captures the pointer by reference, so after the player is replaced below it asks about the
    // new one. It must not be called while the pointer is empty.
    const auto isOnlyOnHeadphones = [&] { return isOnlyOn(*player, headphones); };
    {
        SCOPED_TRACE("chosen while a global tap has it");
        const Path path(*audio, muted(everything), 1);
        player->moveTo(headphones);
        EXPECT_TRUE(eventually(isOnlyOnHeadphones));
    }
    {
        SCOPED_TRACE("after a tap that names it");
        const AudioObjectID tap = *audio->createProcessTap(muted(TapDescription::mixdownOf({processOf(*player)})));
        // The tap must first be seen to take the player away. Otherwise the return to the
        // headphones below could pass before anything had moved.
        EXPECT_TRUE(eventually([&] { return !isOnlyOnHeadphones(); }));
        ASSERT_EQ(audio->destroyProcessTap(tap), AudioStatus::ok);
        EXPECT_TRUE(eventually(isOnlyOnHeadphones));
    }
    SCOPED_TRACE("in its next run, when it has quit inside a tap and starts inside another");
    // `own` names the process of the first run. The second run is a new process that it does not
    // name, so there the global tap is what takes the player, and the user's choice has to be
    // carried from one to the other.
    const Path own(*audio, muted(TapDescription::mixdownOf({processOf(*player)})), 1);
    const Path global(*audio, muted(everything), 1);
    player.reset();
    player = std::make_unique<TonePlayer>(server, PlayerOptions{});
    EXPECT_TRUE(eventually(isOnlyOnHeadphones));
}

TEST_F(PipeWire, AnAppOnTheDeviceThatTheUserChoseGoesStraightToTheMutingSink) {
    // Sent to a sink that the session manager does not know yet, it would be heard on the default output for a moment,
    // which short cycles do not let pass unheard.
    server.run({"pw-metadata", "--name", "settings", "0", "clock.force-quantum", "64"});
    OutputRecorder output(server);
    TonePlayer player(server, {});
    const AudioObjectID process = processOf(player);
    const auto isOnlyOnHeadphones = [&] { return isOnlyOn(player, headphones); };
    // `all_of` is true for an empty list, so a player that is not linked at all for a moment must
    // be ruled out first.
    const auto isMuted = [&] {
        const std::vector<std::string> nodes = server.linkedNodes(player.nodeName());
        return !nodes.empty() && std::ranges::all_of(nodes, [](const std::string& node) {
            return node.starts_with("lumaquintrel.muted.");
        });
    };
    const auto hasMutingSink = [&] {
        return server.run({"pw-link", "--input"}).find("lumaquintrel.muted.") != std::string::npos;
    };
    // The player is on the headphones before the mark, so whatever the speakers play after it is a
    // leak on the way to or from the muting sink.
    player.moveTo(headphones);
    ASSERT_TRUE(eventually(isOnlyOnHeadphones));
    ASSERT_TRUE(output.waitUntilGone(1000));

    const Duration mark = output.position();
    for (int round = 0; round < 3; ++round) {
        const AudioObjectID tap = *audio->createProcessTap(muted(TapDescription::mixdownOf({process})));
        EXPECT_TRUE(eventually(isMuted));
        ASSERT_EQ(audio->destroyProcessTap(tap), AudioStatus::ok);
        // The sink goes a while after its last use, and the next tap makes a new one.
        EXPECT_TRUE(eventually([&] { return isOnlyOnHeadphones() && !hasMutingSink(); }));
    }
    // The threshold is 40 dB below the player's level, and the stretch covers all three rounds, so
    // even a faint or short passage over the default output counts.
    EXPECT_EQ(output.since(mark).timeLouderThan(level / 100, 1000), 0ms);
}

TEST_F(PipeWire, TapsTakenAwayAtOnceLeaveTheSessionManagerAtWork) {
    TonePlayer player(server, {});
    const AudioObjectID process = processOf(player);
    // Taps that live for a few milliseconds, as when a path is remade over and over. Had their muting sink gone while
    // the session manager still set it up, or linked the player to it, the session manager would link nothing more.
    for (int sweep = 0; sweep < 3; ++sweep) {
        // Lives of 0 to 19.5 ms in steps of half a millisecond make 40 taps a sweep and 120 in
        // all, so that some are taken away at each stage of the setup.
        for (Duration life = 0ms; life < 20ms; life += 500us) {
            const AudioObjectID tap = *audio->createProcessTap(muted(TapDescription::mixdownOf({process})));
            // The condition is never true, so this keeps the loop at work for the tap's whole life
            // instead of sleeping through it.
            loop.runUntil([] { return false; }, life);
            ASSERT_EQ(audio->destroyProcessTap(tap), AudioStatus::ok);
        }
    }
    // A move needs the session manager to make new links, so this fails if it has stopped working.
    player.moveTo(headphones);
    EXPECT_TRUE(eventually([&] { return isOnlyOn(player, headphones); }));
}

// The player asks for the speakers by name while they are the default. When the default changes,
// it must be reported on the new one and not held to the name.
TEST_F(PipeWire, AnAppThatAskedForTheDefaultOutputByNameFollowsTheDefault) {
    const Path path(*audio, muted(everything), 1);
    const TonePlayer player(server, {.kind = PlayerKind::pulseAudio, .device = speakers});
    const AudioObjectID process = processOf(player);

    server.setDefaultOutput(headphones);
    EXPECT_TRUE(eventually([&] {
        const AudioObjectID output = *audio->get(systemAudioObject, property::defaultOutputDevice);
        return audio->get(output, property::deviceUID).valueOr("") == headphones &&
               *audio->get(process, property::processOutputDevices) == AudioObjectList{output};
    }));
}

TEST_F(PipeWire, TheDefaultInputIsReadSetAndObserved) {
    server.addInput({.uid = "microphone", .name = "Microphone", .priority = 1000});
    server.addInput({.uid = "line-in", .name = "Line in", .priority = 900});
    // Gives `noAudioObject` when no listed device has the UID, so a device that is missing does
    // not match a real one.
    const auto deviceNamed = [&](const std::string& uid) {
        for (const AudioObjectID device : audio->get(systemAudioObject, property::devices).valueOr({})) {
            if (audio->get(device, property::deviceUID).valueOr("") == uid)
                return device;
        }
        return noAudioObject;
    };
    const auto defaultInput = [&] { return *audio->get(systemAudioObject, property::defaultInputDevice); };
    ASSERT_TRUE(eventually([&] { return defaultInput() != noAudioObject; }));
    EXPECT_EQ(defaultInput(), deviceNamed(server.defaultInput()));
    EXPECT_EQ(*audio->get(defaultInput(), property::streamConfiguration(PropertyScope::input)), ChannelCounts{2});

    int told = 0;
    ASSERT_TRUE(audio->addListener(systemAudioObject, property::defaultInputDevice, [&] { ++told; }));
    const AudioObjectID lineIn = deviceNamed("line-in");
    const AudioObjectID microphone = deviceNamed("microphone");
    // Neighbours in this list differ, so the second and third settings surely change the default.
    // A setting that changed nothing could not be told from a listener that is not called.
    for (const AudioObjectID device : {lineIn, microphone, lineIn}) {
        told = 0;
        ASSERT_EQ(audio->set(systemAudioObject, property::defaultInputDevice, device), AudioStatus::ok);
        // The listener must not be called from inside `set`, but later from the loop.
        EXPECT_EQ(told, 0);
        EXPECT_TRUE(eventually([&] { return told > 0; }));
        EXPECT_EQ(defaultInput(), device);
        EXPECT_EQ(deviceNamed(server.defaultInput()), device);
    }

    told = 0;
    // Changed past the audio system, by the server's own means, which must reach the listener just
    // the same. The default was the line in, so this is a real change.
    server.setDefaultInput("microphone");
    EXPECT_TRUE(eventually([&] { return told > 0 && defaultInput() == microphone; }));
    // An output cannot be the default input. The refusal must leave both of the server's defaults
    // as they were.
    EXPECT_EQ(audio->set(systemAudioObject, property::defaultInputDevice, deviceNamed(speakers)),
              AudioStatus::illegalOperation);
    EXPECT_EQ(server.defaultInput(), "microphone");
    EXPECT_EQ(server.defaultOutput(), speakers);
}

TEST_F(PipeWire, ATapIsNeverListedOrElectedDefault) {
    const TonePlayer player(server, {});
    const Path path(*audio, muted(everything), 1);
    // Once the player plays to the sink that mutes it, all of our nodes are there to be listed.
    ASSERT_TRUE(eventually([&] {
        return std::ranges::any_of(server.linkedNodes(player.nodeName()),
                                   [](const std::string& node) { return node.starts_with("lumaquintrel.muted."); });
    }));
    EXPECT_EQ(server.defaultOutput(), speakers);
    EXPECT_THAT(server.run({"pactl", "list", "short", "sinks"}), Not(HasSubstr("lumaquintrel")));
    for (const AudioObjectID device : *audio->get(systemAudioObject, property::devices))
        EXPECT_THAT(audio->get(device, property::deviceUID).valueOr(""), Not(HasSubstr("lumaquintrel")));

    // With both outputs gone, the muting sink would be the session manager's one remaining
    // candidate if it could be elected. It falls back on its own dummy "auto_null" instead, and
    // the audio system reports no default output at all.
    server.removeDevice(speakers);
    server.removeDevice(headphones);
    EXPECT_TRUE(eventually([&] { return server.defaultOutput() == "auto_null"; }));
    EXPECT_TRUE(eventually([&] { return *audio->get(systemAudioObject, property::defaultOutputDevice) == 0; }));
}

TEST_F(PipeWire, WhatMustNotBeMovedIsLeftAlone) {
    OutputRecorder output(server);
    // A sink called "filter" whose sound goes on to the speakers through a second stream. That
    // stream is a player in the server's eyes, and a global tap must not take it.
    const ChildProcess loopback({"pw-loopback", "--capture-props={ media.class=Audio/Sink node.name=filter }",
                                 "--playback-props={ target.object=speakers }"},
                                server.clientOptions());
    server.waitFor("the loopback", [&] { return !server.nodeID("filter").empty(); });
    server.setDefaultOutput("filter");
    ASSERT_TRUE(eventually([&] {
        const AudioObjectID device = *audio->get(systemAudioObject, property::defaultOutputDevice);
        return audio->get(device, property::deviceUID).valueOr("") == "filter";
    }));
    const TonePlayer player(server, {.frequency = 1000});

    // If the loopback's own stream were tapped too, the 1000 Hz tone would be halved twice and
    // come out 6 dB below what is expected.
    std::optional<Path> path(std::in_place, *audio, muted(everything), 0.5F, "filter");
    // Its properties forbid moving it, so it is heard at its full level although a muted global
    // tap is in place.
    TonePlayer fixed(server, {.frequency = 2000, .properties = {{"node.dont-reconnect", "true"}}});
    EXPECT_NEAR(output.settledDecibels(1000, level / 2), 0, 0.1) << "processed once on its way through the loopback";
    EXPECT_NEAR(output.settledDecibels(2000, level), 0, 0.1);

    path.reset();
    EXPECT_NEAR(output.settledDecibels(1000, level), 0, 0.1);
    EXPECT_TRUE(fixed.isRunning());
}

// Both ways of being quiet are covered: first the stream is muted at the server while no tap
// exists, then its samples are zero while a global tap has it. In either case it must count as
// playing again afterwards.
TEST_F(PipeWire, AMutedOrSilentPlayerIsNotPlaying) {
    TonePlayer player(server, {.kind = PlayerKind::pulseAudio});
    const AudioObjectID process = processOf(player);
    const auto becomes = [&](bool isPlaying) {
        return eventually([&] { return *audio->get(process, property::isRunningOutput) == isPlaying; });
    };
    ASSERT_TRUE(becomes(true));
    player.setMuted(true);
    EXPECT_TRUE(becomes(false));
    player.setMuted(false);
    EXPECT_TRUE(becomes(true));

    const Path path(*audio, muted(everything), 1);
    player.setAmplitude(0);
    EXPECT_TRUE(becomes(false));
    player.setAmplitude(level);
    EXPECT_TRUE(becomes(true));
}

TEST_F(PipeWire, APausedPlayerIsNotPlaying) {
    OutputRecorder output(server);
    const std::string name = "pausable";
    ChildProcess player({PAUSABLE_PLAYER, name}, server.clientOptions());
    // Sending a signal any sooner could end the player, as SIGUSR1 does by default. It installs
    // its handlers before it connects its stream, so once it is linked they are there.
    server.waitFor("the player to be linked", [&] { return !server.linkedNodes(name).empty(); });
    const AudioObjectID process = processOf(player.pid());
    const auto becomes = [&](bool isPlaying) {
        return eventually([&] { return *audio->get(process, property::isRunningOutput) == isPlaying; });
    };

    // The player is resumed at the end of the first pass, so the second starts with it playing.
    for (const bool isTapped : {false, true}) {
        SCOPED_TRACE(isTapped ? "tapped" : "untapped");
        std::optional<Path> path;
        if (isTapped)
            path.emplace(*audio, muted(everything), 1);
        ASSERT_TRUE(becomes(true));
        ASSERT_NEAR(output.settledDecibels(1000, level), 0, 0.1);

        player.signal(SIGUSR1);
        EXPECT_TRUE(becomes(false));
        EXPECT_TRUE(output.waitUntilGone(1000)) << "it has paused, and is not only quiet";
        // A paused player is not playing but still has its device, so the two properties must not
        // be derived from one another.
        EXPECT_THAT(*audio->get(process, property::processOutputDevices), Not(testing::IsEmpty()));

        player.signal(SIGUSR2);
        EXPECT_TRUE(becomes(true));
    }
}

// Nobody sets a rate through the audio system here: the player's stream forces one on the server,
// and the device's property must follow.
TEST_F(PipeWire, ARateThatTheServerChoosesByItselfIsAnnounced) {
    const AudioObjectID device = *audio->get(systemAudioObject, property::defaultOutputDevice);
    const Path path(*audio, muted(everything), 1);
    const TonePlayer player(server, {.properties = {{"node.force-rate", "44100"}}});
    EXPECT_TRUE(eventually([&] { return *audio->get(device, property::nominalSampleRate) == 44100; }));
}

TEST_F(PipeWire, ARateIsForcedOnlyWhileItIsWanted) {
    // Reads "0" when no rate is forced and the server is free to choose.
    const auto forcedRate = [&] { return server.setting("clock.force-rate"); };
    // Every step may fail while an audio system that was just made is still learning of the
    // devices, so a missing device or rate counts as not yet seen.
    const auto layerSees = [&](double rate) {
        return eventually([&] {
            const auto device = audio->get(systemAudioObject, property::defaultOutputDevice);
            return device && *device != noAudioObject &&
                   audio->get(*device, property::nominalSampleRate).valueOr(0) == rate;
        });
    };
    const auto setRate = [&](double rate) {
        const AudioObjectID device = *audio->get(systemAudioObject, property::defaultOutputDevice);
        EXPECT_EQ(audio->set(device, property::nominalSampleRate, rate), AudioStatus::ok);
        EXPECT_TRUE(layerSees(rate));
    };
    ASSERT_EQ(server.setting("clock.rate"), "48000");

    setRate(44100);
    EXPECT_EQ(forcedRate(), "44100");
    setRate(48000);
    EXPECT_EQ(forcedRate(), "0") << "the rate that the clock has by itself";

    setRate(96000);
    // Destroying the audio system must take back the forced rate before it returns, as the setting
    // is read once and not waited for.
    audio.reset();
    EXPECT_EQ(forcedRate(), "0") << "after a quit";

    {
        ChildProcess holder({TAP_HOLDER, "44100"}, server.clientOptions());
        server.waitFor("the rate to be forced", [&] { return forcedRate() == "44100"; });
        // Killed, the holder cannot take its rate back, and the setting outlives it on the server.
        holder.kill();
    }
    // Nothing that is left can take it back, so the next run does.
    EXPECT_EQ(forcedRate(), "44100");
    audio = makePipeWireAudioSystem(loop);
    EXPECT_TRUE(eventually([&] { return forcedRate() == "0"; })) << "after a crash";

    server.setSampleRate(88200);
    ASSERT_TRUE(layerSees(88200));
    // The new audio system is made before the assignment destroys the old one, so this checks both
    // at once: neither the start of the one nor the end of the other may clear a rate that the
    // audio system did not force.
    audio = makePipeWireAudioSystem(loop);
    ASSERT_TRUE(layerSees(88200));
    EXPECT_EQ(forcedRate(), "88200") << "forced by someone else";
}

TEST_F(PipeWire, ItWaitsForAServerAndComesBackWithIt) {
    // The audio system is made while no server runs, so the first pass tests waiting for one and
    // the second tests losing one and getting it back.
    server.kill();
    audio = makePipeWireAudioSystem(loop);
    int arrivals = 0;
    ASSERT_TRUE(audio->addListener(systemAudioObject, property::serviceRestarted, [&] { ++arrivals; }));

    for (int run = 1; run <= 2; ++run) {
        // With no server the list of devices is an error and not an empty list.
        ASSERT_TRUE(eventually([&] { return !audio->get(systemAudioObject, property::devices); }));
        EXPECT_EQ(audio->createProcessTap(everything).status(), AudioStatus::notRunning);

        server.start();
        // The count must equal the pass, so an arrival that is announced twice fails. The default
        // output is waited for as well, because the tap and the path need a device.
        ASSERT_TRUE(eventually([&] {
            return arrivals == run && audio->get(systemAudioObject, property::defaultOutputDevice).valueOr(0) != 0;
        }));
        OutputRecorder output(server);
        const TonePlayer player(server, {});
        const Path path(*audio, muted(everything), 0.5F);
        EXPECT_NEAR(output.settledDecibels(1000, level / 2), 0, 0.1);
        // The path is still alive here and is torn down at the end of the pass with no server to
        // talk to.
        server.kill();
    }
}

TEST_F(PipeWire, AServerThatHangsFailsTheCallAndLeavesNoTap) {
    OutputRecorder output(server);
    const TonePlayer player(server, {});
    server.setFrozen(true);
    // The call must come back by itself with an error, though nothing answers it.
    EXPECT_EQ(audio->createProcessTap(muted(everything)).status(), AudioStatus::timedOut);
    server.setFrozen(false);

    // Thawed, the server may still carry out what was asked of it while frozen. A muted tap left
    // over from that would keep the player from its full level.
    EXPECT_NEAR(output.settledDecibels(1000, level), 0, 0.1);
    // After the failed call the same audio system must still make a working tap.
    const Path path(*audio, muted(everything), 0.5F);
    EXPECT_NEAR(output.settledDecibels(1000, level / 2), 0, 0.1);
}

TEST_F(PipeWire, AMutedStreamKeepsItsLinksWhileItsTapIsMadeAgain) {
    // Without a muted tap for a moment, the stream is sent back to its device and then away again. A link to the new
    // aggregate that went and came meanwhile would leave a cycle a moment in which it reads the link's freed buffers.
    constexpr int rounds = 3;
    OutputRecorder output(server);
    const TonePlayer player(server, {});
    auto options = server.clientOptions();
    options.output = server.newFile();
    const ChildProcess monitor({"pw-link", "--monitor", "--links"}, options);
    // It lists the links that are there first, and every change after that.
    server.waitFor("the monitor of links", [&] { return contentsOf(options.output).starts_with("= "); });
    std::unique_ptr<Path> path;
    for (int round = 0; round < rounds; ++round) {
        path.reset();
        path = std::make_unique<Path>(*audio, muted(everything), 0.5F);
        ASSERT_NEAR(output.settledDecibels(1000, level / 2), 0, 0.1);
    }
    const std::string changes = contentsOf(options.output);
    // A line that begins with "+ " reports a new link. Looking at the left channel alone counts a
    // stereo connection once, and "path." limits it to links that lead to a Path's aggregate.
    const std::string made = fmt::format("\n+ {}:output_FL -> path.", player.nodeName());
    std::size_t links = 0;
    for (std::size_t at = changes.find(made); at != std::string::npos; at = changes.find(made, at + 1))
        ++links;
    // One link for each time the path is made. A link that was dropped and made again would add to
    // the count even though the sound has settled by the time it is measured.
    EXPECT_EQ(links, rounds) << changes;
}

TEST_F(PipeWire, APathTornDownWhileItPlaysLeavesNoDescriptorBehind) {
    // Its aggregate goes without its IOProc being stopped first, at once, while the server still sets up its links.
    const TonePlayer player(server, {});
    // A first path comes and goes before the count, so that descriptors that are opened once and
    // then kept are not taken for a leak.
    std::optional<Path> path;
    path.emplace(*audio, muted(everything), 0.5F);
    path.reset();
    const int before = eventDescriptorCount();
    for (int round = 0; round < 20; ++round) {
        path.emplace(*audio, muted(everything), 0.5F);
        path.reset();
    }
    // Compared at once and exactly, without running the loop, so the descriptors must be closed by
    // the time the path is gone.
    EXPECT_EQ(eventDescriptorCount(), before);
}

TEST_F(PipeWire, AnOutputPluggedAgainAndAgainLeavesTheServerAnsweringAndNoDescriptorBehind) {
    // Each time it comes an alert stand-in is made, and the tools that plug it are clients that come and go, after
    // which the defaults are read again. The two met about once in a few hundred plugs at this rate, where it was
    // found. A stand-in that went while the server moved it onto the output kept some of its descriptors as often.
    constexpr int rounds = 300;
    const TonePlayer player(server, {});
    server.setSampleRate(32000);
    server.setDefaultOutput(headphones);
    // Counted while the headphones are there and the default, which is also the state that each
    // round ends in.
    const int before = eventDescriptorCount();
    for (int round = 0; round < rounds; ++round) {
        server.removeDevice(headphones);
        server.addOutput({.uid = headphones, .name = "Headphones", .priority = 900});
        // Made and dropped in every round as one of the clients that come and go, here on the
        // output that has just been plugged in again.
        const OutputRecorder recorder(server, headphones);
        // The default must return to the headphones on every plug, as they were chosen before the
        // loop. It also shows that the server still answers.
        ASSERT_EQ(server.defaultOutput(), headphones) << round;
    }
    // The last stand-in may still be on its way out.
    EXPECT_TRUE(eventually([&] { return eventDescriptorCount() <= before; })) << eventDescriptorCount() - before;
}

TEST_F(PipeWire, PathsAndPlayersComeAndGoWithoutHarm) {
    OutputRecorder output(server);
    TonePlayer native(server, {.frequency = 1000});
    TonePlayer bridged(server, {.frequency = 2000, .kind = PlayerKind::pulseAudio});
    std::unique_ptr<Path> path;
    std::unique_ptr<TonePlayer> visitor;
    for (int round = 0; round < 40; ++round) {
        // In every third round the old path goes before the new one comes. In the others the new
        // one is made first and the two exist side by side until the assignment destroys the old.
        if (round % 3 == 0)
            path.reset();
        path = std::make_unique<Path>(*audio, muted(everything), 0.5F);
        // The new visitor likewise starts before the last one quits, and its kind alternates from
        // round to round.
        visitor = std::make_unique<TonePlayer>(server, PlayerOptions{.frequency = 3000, .kind = bothKinds[round % 2]});
    }
    // Half the level means that each tone passes through the last path exactly once. Sound that
    // went past the tap would be 6 dB too loud.
    for (const double frequency : {1000, 2000, 3000})
        EXPECT_NEAR(output.settledDecibels(frequency, level / 2), 0, 0.1) << frequency;
}

}  // namespace
}  // namespace lq
