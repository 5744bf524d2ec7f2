/*
 * Runs the release listener against a private sound server through the real PipeWire backend,
 * where its sibling tests use a simulator. The server is restarted under a running listener, which
 * must build a new session, ignore a silent player and report the first tone without altering it.
 */
#include "CaptureCore/Recovery/Listener/HALReleaseListenerSession.h"
#include "CaptureCore/Recovery/Listener/ReleaseListener.h"
#include "Platform/Audio/PipeWire/PipeWireAudioSystem.h"
#include "support/Server/OutputRecorder.h"
#include "support/Server/TonePlayer.h"

#include <gtest/gtest.h>

namespace lq {
namespace {

TEST(ReleaseListenerOnAServer, TakesNoSilenceForSoundAndHearsTheFirstToneAfterACrash) {
    EventLoop loop;
    PrivateSoundServer server{loop};
    const auto audio = makePipeWireAudioSystem(loop);
    // Declared before the listener and so destroyed after it, which lets the listener record here
    // what it could not release.
    ReleaseListenerLeftovers leftovers;
    const ReleaseListenerHost host{.audio = *audio,
                                   .leftovers = leftovers,
                                   .anotherProcessIsRunningOutput = [] { return false; },
                                   .destroyMutedTap = [](AudioObjectID, const auto&) { return false; }};
    int sessionsBuilt = 0;
    // Wraps the real build to count the sessions that succeeded. Failed attempts while the server
    // is down do not count, so a count above 1 proves that the listener recovered.
    const auto build = [&](const ReleaseListenerHost& lent) {
        auto result = HALReleaseListenerSession::build(lent);
        sessionsBuilt += std::holds_alternative<ReleaseListenerBuildFailure>(result) ? 0 : 1;
        return result;
    };
    bool hasHeard = false;
    ReleaseListener listener(
        loop, host, build, [&] { hasHeard = true; }, [] { ADD_FAILURE() << "it gave up"; });
    ASSERT_TRUE(listener.start(/*resumingAfterSleep=*/false));

    server.restart();
    server.waitFor("a new session", [&] { return sessionsBuilt > 1; });
    OutputRecorder speakers(server);
    // The player is connected and streaming, but at amplitude 0. An open stream alone must not
    // count as sound.
    TonePlayer player(server, {.frequency = 1000, .amplitude = 0, .kind = PlayerKind::pulseAudio});
    EXPECT_TRUE(speakers.record(1500ms).isSilent());
    EXPECT_FALSE(hasHeard);

    player.setAmplitude(0.1);
    server.waitFor("the listener to hear the tone", [&] { return hasHeard; });
    // The tone must arrive within 0.1 dB of the 0.1 it was played at, so listening neither mutes
    // nor doubles it.
    EXPECT_NEAR(speakers.settledDecibels(1000, 0.1), 0, 0.1);
}

}  // namespace
}  // namespace lq
