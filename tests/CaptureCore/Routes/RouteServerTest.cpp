/*
 * Plays real tones through a private PipeWire server and measures what reaches each output. One
 * app is native and the other a PulseAudio client, and a route takes one of them from the speakers
 * to the headphones. The tests wait for tones to settle or vanish, then take the device away,
 * change the rate or kill the server and expect the route to end cleanly.
 */
#include "CaptureCore/Pipeline/CapturePipeline.h"
#include "CaptureCore/Routes/RoutePipeline.h"
#include "Platform/Audio/PipeWire/PipeWireAudioSystem.h"
#include "support/Server/OutputRecorder.h"
#include "support/Server/TonePlayer.h"

#include <gmock/gmock.h>

namespace lq {
namespace {

constexpr double level = 0.1;
constexpr auto headphones = PrivateSoundServer::headphones;
// The apps differ in frequency, so each can be measured alone in a recording of both.
const PlayerOptions radio{.frequency = 1000, .amplitude = level, .appKey = "org.example.Radio"};
const PlayerOptions browser{
    .frequency = 2500, .amplitude = level, .kind = PlayerKind::pulseAudio, .appKey = "org.example.Browser"};

/// Two apps that play on the speakers, and a route to the headphones.
class RouteOnServer : public testing::Test {
protected:
    RouteOnServer() {
        route.onRouteLost = [this] { ++lossCount; };
    }

    void startRoute(const TonePlayer& player, float gain) {
        const auto process = [&] { return audio->processObject(player.pid()).valueOr(noAudioObject); };
        // The audio system learns of a new client only after a while, and until then the lookup
        // gives noAudioObject, which a route could not tap.
        server.waitFor("the player", [&] { return process() != noAudioObject; });
        route.start({process()}, gain);
    }

    void expectACleanLoss() {
        // The count is not reset here, so a test that expects a second loss has to set it to zero
        // first, or this returns at once.
        server.waitFor("the route to be lost", [&] { return lossCount > 0; });
        EXPECT_FALSE(route.isRunning());
        EXPECT_FALSE(route.hasIncompleteTeardown());
        EXPECT_EQ(route.snapshot().lastError, std::nullopt);
    }

    EventLoop loop;
    // The server has to run before the audio system connects to it, and the route, declared after
    // both, is destroyed before them.
    PrivateSoundServer server{loop};
    std::unique_ptr<AudioSystem> audio = makePipeWireAudioSystem(loop);
    OutputRecorder speakers{server};
    TonePlayer radioPlayer{server, radio};
    TonePlayer browserPlayer{server, browser};
    RoutePipeline route{loop, *audio, headphones, "Headphones", browser.appKey};
    int lossCount = 0;
};

TEST_F(RouteOnServer, PlaysOneAppOnTheSecondOutputAndEndsWhenThatGoes) {
    startRoute(browserPlayer, 0.5F);
    {
        OutputRecorder second(server, headphones);
        // Decibels are relative to the expected level, so 0 means a match; 0.1 dB is about 1.2
        // percent.
        EXPECT_NEAR(second.settledDecibels(browser.frequency, level / 2), 0, 0.1);
        EXPECT_TRUE(second.waitUntilGone(radio.frequency));
        EXPECT_TRUE(speakers.waitUntilGone(browser.frequency));
        EXPECT_NEAR(speakers.settledDecibels(radio.frequency, level), 0, 0.1);

        route.setGain(1);
        EXPECT_NEAR(second.settledDecibels(browser.frequency, level), 0, 0.1);
    }

    // The recorder on the headphones is gone by now, so only the route is still using the device
    // that is removed.
    server.removeDevice(headphones);
    expectACleanLoss();
    EXPECT_NEAR(speakers.settledDecibels(browser.frequency, level), 0, 0.1);
    EXPECT_THAT(server.linkedNodes(browserPlayer.nodeName()), testing::ElementsAre(PrivateSoundServer::speakers));
    EXPECT_EQ(lossCount, 1);
}

TEST_F(RouteOnServer, RunsBesideTheMainPath) {
    CapturePipeline pipeline(loop, *audio, {}, {});
    pipeline.start();
    // The 0.5 is for apps without a gain of their own: the radio plays at level / 2, while the
    // browser at 0.25 later gives level / 4 and not level / 8. The browser's zero must not reach
    // the route, which plays it at full level.
    pipeline.replaceMixerGains({{browser.appKey, 0.0F}}, {}, 0.5F);
    startRoute(browserPlayer, 1);
    {
        OutputRecorder second(server, headphones);
        EXPECT_NEAR(second.settledDecibels(browser.frequency, level), 0, 0.1);
        EXPECT_TRUE(speakers.waitUntilGone(browser.frequency));
        EXPECT_NEAR(speakers.settledDecibels(radio.frequency, level / 2), 0, 0.1);
        EXPECT_NEAR(second.settledDecibels(browser.frequency, level), 0, 0.1);
    }

    server.removeDevice(headphones);
    expectACleanLoss();
    // With the route lost the main path has the browser again, and its gain there takes effect.
    pipeline.setAppGain(browser.appKey, 0.25F);
    EXPECT_NEAR(speakers.settledDecibels(browser.frequency, level / 4), 0, 0.1);
}

TEST_F(RouteOnServer, StartsForASilentAppAndPlaysItsNextSound) {
    // The app is silent before the route starts, so the start cannot depend on hearing it.
    radioPlayer.setAmplitude(0);
    ASSERT_TRUE(speakers.waitUntilGone(radio.frequency));
    startRoute(radioPlayer, 1);

    radioPlayer.setAmplitude(level);
    EXPECT_NEAR(OutputRecorder(server, headphones).settledDecibels(radio.frequency, level), 0, 0.1);
    EXPECT_TRUE(speakers.waitUntilGone(radio.frequency));
}

TEST_F(RouteOnServer, EndsWhenTheRateChangesAndWhenTheServerDies) {
    startRoute(radioPlayer, 1);
    server.setSampleRate(44100);
    expectACleanLoss();

    // Without this the next wait would be satisfied by the first loss.
    lossCount = 0;
    startRoute(radioPlayer, 1);
    // Everything the route built dies with the server, and the teardown must still count as
    // complete.
    server.kill();
    expectACleanLoss();
}

}  // namespace
}  // namespace lq
