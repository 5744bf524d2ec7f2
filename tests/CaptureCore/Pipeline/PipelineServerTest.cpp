/*
 * Runs the capture pipeline against a private PipeWire server with real tone players, and measures
 * what output recorders hear. The fixture feeds every path an equalizer with a known curve, and
 * equalized computes the level a tone should have after it, so a wrong level tells unprocessed,
 * doubled or missing sound apart. Pipeline events are kept as text lines that tests compare in
 * order. Most tests run the pipeline on the event loop's own time; the quiet-minutes tests give it
 * a virtual clock, so that minutes of idling pass while the server keeps real time.
 */
#include "CaptureCore/Pipeline/CapturePipeline.h"
#include "CaptureCore/PipelineEventLog.h"
#include "EQCore/Processing/BiquadCascade.h"
#include "Platform/Audio/PipeWire/PipeWireAudioSystem.h"
#include "support/Server/OutputRecorder.h"
#include "support/Server/TonePlayer.h"
#include "support/VirtualScheduler.h"

#include <gmock/gmock.h>

#include <complex>
#include <csignal>
#include <numbers>

namespace lq {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr double amplitude = 0.1;
// The two tones differ in frequency, so one recorder can measure both players in the same mix.
const PlayerOptions music{.frequency = 1000, .amplitude = amplitude, .appKey = "org.example.Music"};
const PlayerOptions browser{
    .frequency = 2500, .amplitude = amplitude, .kind = PlayerKind::pulseAudio, .appKey = "org.example.Browser"};

/// +6 dB at 1 kHz under a preamp of -12 dB: whatever is heard unprocessed is at least twice as loud as it should be.
CaptureRenderHook makeEqualizer(const CaptureRenderConfiguration& path) {
    const GraphicEQConfiguration curve({0, 0, 0, 0, 0, 6, 0, 0, 0, 0}, -12, false, false);
    // The hook shares ownership of the cascade, and the captureless function gets it back as a
    // bare pointer, so the cast must name the type built here. Each path gets a cascade of its
    // own, sized for its rate, channels and frame count.
    return {std::make_shared<BiquadCascade>(curve, path.sampleRate, path.channelCount, path.maximumFrameCount),
            [](void* equalizer, const float* const* inputs, float* const* outputs, int frameCount, int) {
                return static_cast<BiquadCascade*>(equalizer)->process(inputs, outputs, frameCount);
            }};
}

/// A player's amplitude after that curve, from the analogue peaking filter under the bilinear transform.
double equalized(const PlayerOptions& player) {
    const auto warped = [](double frequency) { return std::tan(std::numbers::pi * frequency / 48000); };
    // The frequency is taken relative to the 1 kHz centre. At 1 kHz s is exactly i, the 1 and s *
    // s cancel, and the fraction becomes a * a, or +6 dB. With the preamp that makes 0.1 * 0.251 *
    // 1.995, about 0.050. This holds at any sample rate, so a 1 kHz player can be checked at 96000
    // Hz although the warping assumes 48000.
    const std::complex<double> s(0, warped(player.frequency) / warped(1000));
    const double a = std::pow(10, 6.0 / 40);
    const double q = 1.41;
    return amplitude * std::pow(10, -12.0 / 20) * std::abs((s * s + s * a / q + 1.0) / (s * s + s / (a * q) + 1.0));
}

class PipelineOnServer : public testing::Test {
protected:
    // The scheduler decides whose time the pipeline lives in: the loop for real time, hurriedClock
    // for minutes that pass at once. Tests set gains after this call, because the pipeline does
    // not exist before it.
    void start(Scheduler& scheduler) {
        pipeline.emplace(scheduler, *audio, makeEqualizer, [this](const CapturePipelineEvent& event) {
            // News of delivered audio is dropped, so that tests can name the complete list of the
            // remaining events.
            if (!std::holds_alternative<CaptureEvent::CaptureDeliveredAudio>(event))
                events.push_back(eventLine(event));
        });
        pipeline->start();
    }

    static testing::AssertionResult isHeard(OutputRecorder& output, const PlayerOptions& player, double expected) {
        // The error is relative to the expected level. A tolerance of 0.1 dB is a factor of about
        // 1.012, so an expected 0.0501 accepts roughly 0.0495 to 0.0507.
        const double error = output.settledDecibels(player.frequency, expected);
        return testing::AssertionResult(std::abs(error) <= 0.1) << player.appKey << " is off by " << error << " dB";
    }

    static testing::AssertionResult isEqualized(OutputRecorder& output, const PlayerOptions& player) {
        return isHeard(output, player, equalized(player));
    }

    /// Waits until a path that was built after `rebuilds` others has carried sound, and expects that within `limit`.
    void expectSoundWithin(Duration limit, std::uint64_t rebuilds = 0) {
        const Instant began = loop.now();
        server.waitFor("sound on a new path", [&] {
            const CaptureSnapshot snapshot = pipeline->snapshot();
            return snapshot.deviceRebuildCount > rebuilds && snapshot.nonZeroBufferCount > 0;
        });
        const Duration waited = loop.now() - began;
        RecordProperty("millisecondsUntilSound", static_cast<int>(toMilliseconds(waited)));
        EXPECT_LT(toSeconds(waited), toSeconds(limit));
    }

    // Declaration order matters: the server and the audio system use the loop, and the pipeline
    // uses the audio system and writes to events. Members are destroyed in reverse, so the
    // pipeline goes first, while all of these still exist.
    EventLoop loop;
    VirtualScheduler hurriedClock;
    PrivateSoundServer server{loop};
    std::unique_ptr<AudioSystem> audio = makePipeWireAudioSystem(loop);
    std::vector<std::string> events;
    std::optional<CapturePipeline> pipeline;
};

TEST_F(PipelineOnServer, BothKindsOfPlayerAreEqualizedAndMixedAndAfterwardsHeardAsBefore) {
    OutputRecorder speakers(server);
    // One player exists before the pipeline and one comes after it, so both the initial scan and
    // later news of a stream have to lead to processing.
    const TonePlayer playingBefore(server, music);
    start(loop);
    const TonePlayer startingLater(server, browser);
    EXPECT_TRUE(isEqualized(speakers, music));
    EXPECT_TRUE(isEqualized(speakers, browser));

    // The browser has its own gain of 0.5, while music is not in the map and follows the last
    // argument, 0.25.
    pipeline->replaceMixerGains({{browser.appKey, 0.5F}}, {}, 0.25F);
    EXPECT_TRUE(isHeard(speakers, browser, equalized(browser) * 0.5));
    EXPECT_TRUE(isHeard(speakers, music, equalized(music) * 0.25));

    // With every gain at 0, all that could be heard is sound that went around the path.
    pipeline->replaceMixerGains({{browser.appKey, 0}}, {}, 0);
    EXPECT_TRUE(speakers.waitUntilGone(music.frequency));
    EXPECT_TRUE(speakers.waitUntilGone(browser.frequency));

    // After the release both players must be back at the plain 0.1, neither muted nor equalized.
    pipeline->release();
    EXPECT_TRUE(isHeard(speakers, music, amplitude));
    EXPECT_TRUE(isHeard(speakers, browser, amplitude));
    // Two sets of gains lead to one rebuild, since the second finds the browser's bus in place.
    EXPECT_THAT(events, ElementsAre("rebuilt for mixerTopology from [speakers]"));
}

TEST_F(PipelineOnServer, FifteenAppsEachFollowTheirOwnGain) {
    OutputRecorder speakers(server);
    std::vector<PlayerOptions> apps;
    std::list<TonePlayer> players;
    std::map<std::string, float> gains;
    for (int index = 0; index < 15; ++index) {
        // The tones run from 500 to 4700 Hz in steps of 300, and the gains from 0.2 to 0.9 in
        // steps of 0.05. A swapped pair of buses would therefore show up as wrong levels.
        apps.push_back({.frequency = 500.0 + 300 * index,
                        .amplitude = amplitude,
                        .kind = index % 2 == 0 ? PlayerKind::native : PlayerKind::pulseAudio,
                        .appKey = fmt::format("org.example.App{}", index)});
        players.emplace_back(server, apps.back());
        gains[apps.back().appKey] = 0.2F + 0.05F * static_cast<float>(index);
    }
    start(loop);
    // Everything else is set to 0, so an app that missed its own bus would be silent. The 16 buses
    // awaited below are these fifteen and the shared one.
    pipeline->replaceMixerGains(gains, {}, 0);
    server.waitFor("the buses", [&] { return pipeline->mixerBusCount() == 16; });
    for (const PlayerOptions& app : apps)
        EXPECT_TRUE(isHeard(speakers, app, equalized(app) * gains[app.appKey]));
}

TEST_F(PipelineOnServer, GivingAnAppItsOwnVolumeLetsNoUnprocessedSoundThrough) {
    OutputRecorder speakers(server);
    const TonePlayer native(server, music);
    const TonePlayer bridged(server, browser);
    start(loop);
    pipeline->setEverythingElseGain(0);
    ASSERT_TRUE(speakers.waitUntilGone(music.frequency));
    ASSERT_TRUE(speakers.waitUntilGone(browser.frequency));

    // The path itself plays nothing, so a single sample that is not 0 went around it.
    const Duration mark = speakers.position();
    for (const PlayerOptions& app : {music, browser}) {
        const std::size_t buses = pipeline->mixerBusCount();
        pipeline->setAppGain(app.appKey, 0);
        pipeline->refreshMixerTopology();
        // The count was taken before the request, so this waits for the new bus itself. The 700 ms
        // recorded afterwards also take in the end of the handover.
        server.waitFor("the app's bus", [&] { return pipeline->mixerBusCount() > buses; });
        std::ignore = speakers.record(700ms);
    }
    EXPECT_LT(speakers.since(mark).peak(), 1e-6);

    // The bus exists by now, so the gain works without a refresh of the topology.
    pipeline->setAppGain(music.appKey, 1);
    EXPECT_TRUE(isEqualized(speakers, music));
}

TEST_F(PipelineOnServer, SoundFollowsTheDefaultOutputAndComesBackWhenThatIsUnplugged) {
    OutputRecorder speakers(server);
    std::optional<OutputRecorder> headphones(std::in_place, server, PrivateSoundServer::headphones);
    const TonePlayer native(server, music);
    const TonePlayer bridged(server, browser);
    start(loop);
    ASSERT_TRUE(isEqualized(speakers, music));

    server.setDefaultOutput(PrivateSoundServer::headphones);
    expectSoundWithin(3s);
    EXPECT_TRUE(isEqualized(*headphones, music));
    EXPECT_TRUE(isEqualized(*headphones, browser));
    EXPECT_TRUE(speakers.waitUntilGone(music.frequency));

    // The recorder is dropped before its device is removed, which is why it is held in an
    // optional.
    headphones.reset();
    server.removeDevice(PrivateSoundServer::headphones);
    // One rebuild already happened for the move to the headphones, so the path back must be the
    // second.
    expectSoundWithin(3s, 1);
    EXPECT_TRUE(isEqualized(speakers, music));
    EXPECT_TRUE(isEqualized(speakers, browser));
    EXPECT_THAT(events, ElementsAre("rebuilt for defaultOutput from [speakers]",
                                    "rebuilt for defaultOutput from [headphones]"));
}

TEST_F(PipelineOnServer, SoundComesBackWhenTheOnlyOutputDoes) {
    // With the headphones gone, removing the speakers later leaves no output to fall back to.
    server.removeDevice(PrivateSoundServer::headphones);
    const TonePlayer player(server, music);
    start(loop);
    server.removeDevice(PrivateSoundServer::speakers);
    server.waitFor("news of the loss", [&] { return !events.empty(); });

    server.addOutput({.uid = PrivateSoundServer::speakers, .priority = 1000});
    // The recorder can be made only now, since it needs the output that has just been added.
    OutputRecorder speakers(server);
    EXPECT_TRUE(isEqualized(speakers, music));
}

TEST_F(PipelineOnServer, ANewRateGetsANewEqualizer) {
    OutputRecorder speakers(server);
    const TonePlayer player(server, music);
    start(loop);
    ASSERT_TRUE(isEqualized(speakers, music));

    // Coefficients made for 48000 Hz would put the peak at 2 kHz when run at 96000, so the level
    // at 1 kHz is right only if the new path got a new cascade.
    server.setSampleRate(96000);
    expectSoundWithin(3s);
    EXPECT_EQ(pipeline->snapshot().sampleRate, 96000);
    EXPECT_TRUE(isEqualized(speakers, music));
    EXPECT_THAT(events, ElementsAre("rebuilt for outputFormat from [speakers]"));
}

TEST_F(PipelineOnServer, ASurroundOutputIsLeftAsItIs) {
    server.addOutput({.uid = "receiver", .channelCount = 6, .priority = 1});
    OutputRecorder speakers(server);
    const TonePlayer player(server, music);
    start(loop);
    server.setDefaultOutput("receiver");
    server.waitFor("the pipeline to park", [&] { return !events.empty(); });
    EXPECT_THAT(events, ElementsAre("receiver is multichannel(6)"));
    // The taps that kept the player muted while the output settled go with the parking, and the player moves on.
    server.waitFor("the player to play on the receiver",
                   [&] { return !server.linkedNodes(player.nodeName()).empty(); });
    EXPECT_THAT(server.linkedNodes(player.nodeName()), ElementsAre("receiver"));

    // Nothing restarts the pipeline here; the return to a supported output has to end the parking
    // by itself.
    server.setDefaultOutput(PrivateSoundServer::speakers);
    EXPECT_TRUE(isEqualized(speakers, music));
}

TEST_F(PipelineOnServer, SoundAndVolumesComeBackAfterTheServerWasKilled) {
    std::optional<TonePlayer> player(std::in_place, server, music);
    start(loop);
    pipeline->replaceMixerGains({{music.appKey, 0.5F}}, {}, 1);
    expectSoundWithin(3s);

    server.kill();
    player.reset();
    // The server stays away until a second event has arrived, so the pipeline has met its absence
    // before recovery can work.
    server.waitFor("the attempts without a server", [&] { return events.size() > 1; });
    server.start();
    const Instant serverIsBack = loop.now();
    player.emplace(server, music);
    // The time already spent on starting the player is taken off, so the 10 s count from the
    // server's return. The gains caused the first rebuild, hence the 1.
    expectSoundWithin(10s - (loop.now() - serverIsBack), 1);
    OutputRecorder speakers(server);
    // Nobody set the 0.5 again, so the pipeline itself must have carried it over to the new
    // server.
    EXPECT_TRUE(isHeard(speakers, music, equalized(music) * 0.5));
    EXPECT_THAT(events, Contains("service restarted, recovery=true"));
    EXPECT_FALSE(pipeline->releaseIsIncomplete());
}

TEST_F(PipelineOnServer, SleepLetsNoUnprocessedSoundThrough) {
    OutputRecorder speakers(server);
    const TonePlayer player(server, music);
    start(loop);
    pipeline->setEverythingElseGain(0);
    ASSERT_TRUE(speakers.waitUntilGone(music.frequency));

    // The mark is set before sleep, so the peak below covers falling asleep, waking and the new
    // path's start in one stretch.
    const Duration mark = speakers.position();
    pipeline->willSleep();
    std::ignore = speakers.record(500ms);
    pipeline->didWake();
    // All gains are still 0, so the non-zero buffers awaited here are captured input, not anything
    // the speakers play.
    expectSoundWithin(3s);
    std::ignore = speakers.record(500ms);
    EXPECT_LT(speakers.since(mark).peak(), 1e-6);

    pipeline->setEverythingElseGain(1);
    EXPECT_TRUE(isEqualized(speakers, music));
}

TEST_F(PipelineOnServer, AnAppOnAnotherOutputStaysThereUntouched) {
    OutputRecorder speakers(server);
    OutputRecorder headphones(server, PrivateSoundServer::headphones);
    const TonePlayer native(server, music);
    start(loop);
    PlayerOptions call = browser;
    call.device = PrivateSoundServer::headphones;
    TonePlayer caller(server, call);
    // The call on the headphones causes a rebuild of the path even though its sound must stay as
    // it is.
    expectSoundWithin(3s);
    EXPECT_TRUE(isHeard(headphones, call, amplitude));
    EXPECT_TRUE(isEqualized(speakers, music));

    caller.moveTo(PrivateSoundServer::speakers);
    EXPECT_TRUE(isEqualized(speakers, call));
}

TEST_F(PipelineOnServer, AReleasedPathHearsSoundAndSaysSo) {
    OutputRecorder speakers(server);
    start(loop);
    pipeline->release();
    ASSERT_TRUE(pipeline->listenForSound());
    // A second and a half of silence must bring no news; otherwise the wait below would end before
    // the player is heard.
    std::ignore = speakers.record(1500ms);
    EXPECT_THAT(events, IsEmpty());

    const TonePlayer player(server, browser);
    server.waitFor("news of the sound", [&] { return !events.empty(); });
    EXPECT_THAT(events, ElementsAre("listening changed", "sound heard"));
    EXPECT_TRUE(isHeard(speakers, browser, amplitude));
}

// The coroutine keeps just the two pointers, so the pipeline and the report must outlive the job.
// The caller ensures this by waiting until the job is no longer active.
Task<> diagnose(CapturePipeline* pipeline, CaptureDiagnosticsReport* report) {
    *report = co_await pipeline->runDiagnostics(1);
}

TEST_F(PipelineOnServer, AHealthyPathPassesEveryStageOfItsDiagnostics) {
    const TonePlayer native(server, music);
    const TonePlayer bridged(server, browser);
    start(loop);
    pipeline->replaceMixerGains({{browser.appKey, 0.5F}}, {}, 1);
    expectSoundWithin(3s);

    // A busy machine drops a cycle now and then, which the report is right to fail.
    CaptureDiagnosticsReport report;
    const Instant giveUp = loop.now() + PrivateSoundServer::patience;
    do {
        const Job run = loop.spawn(diagnose(&*pipeline, &report));
        server.waitFor("the report", [&] { return !run.isActive(); });
    } while (!report.allStagesPassed() && loop.now() < giveUp);
    EXPECT_TRUE(report.allStagesPassed()) << report.text("");
    // The count is pinned as well, so that a stage which drops out of the report is noticed.
    EXPECT_EQ(report.stages.size(), 11);
}

/// Minutes pass for the pipeline, while the server runs at its own pace.
class QuietMinutesOnServer : public PipelineOnServer {
protected:
    /// Each second takes one callback, if callbacks come at all.
    void pass(std::chrono::seconds duration) {
        bool callbacksCome = true;
        for (auto second = 0s; second < duration; ++second) {
            const std::uint64_t callbacks = pipeline->snapshot().callbackCount;
            const auto hasCalledBack = [&] { return pipeline->snapshot().callbackCount != callbacks; };
            // Once a wait has run out, later ones shrink to 10 ms. A path at rest would otherwise
            // take 300 * 2 s for five minutes; now it takes about 2 s + 299 * 10 ms, or 5 s. The
            // comparison is for any change, because a rebuild can set the count back.
            callbacksCome = loop.runUntil(hasCalledBack, callbacksCome ? 2s : 10ms);
            hurriedClock.advance(1s);
        }
    }

    /// One second with enough sound in it to count as audio.
    void hearAudio() {
        const std::uint64_t enough = pipeline->snapshot().nonZeroBufferCount + 10;
        // Real buffers must arrive before the virtual second passes, so that the pipeline finds
        // them when its clock moves.
        server.waitFor("audio", [&] { return pipeline->snapshot().nonZeroBufferCount >= enough; });
        hurriedClock.advance(1s);
    }

    void waitUntilNothingPlays() {
        server.waitFor("silence", [&] { return !pipeline->anotherAppIsPlaying(); });
    }

    /// The path may rest, but it neither loops nor lets go.
    void expectQuietMinutes() {
        pass(5min);
        // One idle rebuild is allowed, and a second line would mean that the path keeps
        // rebuilding.
        EXPECT_THAT(events, AnyOf(IsEmpty(), ElementsAre("rebuilt for idle from [speakers]")));
        EXPECT_TRUE(pipeline->isRunning());
    }
};

TEST_F(QuietMinutesOnServer, AnIdlePathRestsAndWakesForTheNextSound) {
    // The recorder keeps the output awake, and with it a path that has nothing to play.
    OutputRecorder speakers(server);
    std::optional<TonePlayer> player(std::in_place, server, music);
    start(hurriedClock);
    hearAudio();
    player.reset();
    waitUntilNothingPlays();
    pass(5min);
    EXPECT_THAT(events, ElementsAre("rebuilt for idle from [speakers]"));
    // The resting path gets no callbacks at all, although the recorder keeps the output running.
    EXPECT_EQ(pipeline->snapshot().callbackCount, 0);

    // The virtual clock stands still from here on, so waking cannot depend on a timer that is due
    // later.
    player.emplace(server, browser);
    EXPECT_TRUE(isEqualized(speakers, browser));
}

TEST_F(QuietMinutesOnServer, APlayerThatSendsSilenceFromTheStartCausesNoLoop) {
    PlayerOptions silent = browser;
    silent.amplitude = 0;
    TonePlayer player(server, silent);
    start(hurriedClock);
    waitUntilNothingPlays();
    expectQuietMinutes();

    // The recorder comes after the quiet minutes, since it would have kept the output awake during
    // them.
    OutputRecorder speakers(server);
    player.setAmplitude(amplitude);
    EXPECT_TRUE(isEqualized(speakers, browser));
}

TEST_F(QuietMinutesOnServer, APlayerThatKeepsItsStreamAndSendsNothingCausesNoLoop) {
    const TonePlayer player(server, browser);
    start(hurriedClock);
    hearAudio();
    // SIGSTOP freezes the player without ending it: its stream stays open but delivers nothing
    // until SIGCONT.
    kill(player.pid(), SIGSTOP);
    waitUntilNothingPlays();
    expectQuietMinutes();

    OutputRecorder speakers(server);
    kill(player.pid(), SIGCONT);
    EXPECT_TRUE(isEqualized(speakers, browser));
}

TEST_F(QuietMinutesOnServer, APlayerThatIsMutedCausesNoLoop) {
    TonePlayer player(server, music);
    start(hurriedClock);
    hearAudio();
    // Unlike the silent player, this one keeps producing its tone, and the mute alone keeps it
    // from counting as playing.
    player.setMuted(true);
    waitUntilNothingPlays();
    expectQuietMinutes();

    OutputRecorder speakers(server);
    player.setMuted(false);
    EXPECT_TRUE(isEqualized(speakers, music));
}

}  // namespace
}  // namespace lq
