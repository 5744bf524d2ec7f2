/*
 * Runs the audio system contract against the PipeWire implementation and a private sound server.
 * The rig passes each request on to the server, a tone player or a recorder, while one event loop
 * drives both the server and the audio system under test. Two suites repeat the contract, once for
 * each kind of player.
 */
#include "Platform/Audio/Contract/AudioSystemContract.h"
#include "Platform/Audio/PipeWire/PipeWireAudioSystem.h"
#include "support/Server/OutputRecorder.h"
#include "support/Server/TonePlayer.h"

namespace lq {
namespace {

class RealPlayer final : public AudioRig::Player {
public:
    RealPlayer(PrivateSoundServer& server, const PlayerOptions& options) : player_(server, options) {}

    [[nodiscard]] ProcessID processID() const override { return player_.pid(); }

private:
    TonePlayer player_;
};

class PipeWireRig final : public AudioRig {
public:
    explicit PipeWireRig(PlayerKind kind) : kind_(kind) {}

    AudioSystem& audio() override { return *audio_; }
    Scheduler& scheduler() override { return loop_; }

    bool runUntil(const std::function<bool()>& isDone, Duration limit) override {
        return loop_.runUntil(isDone, limit);
    }

    std::unique_ptr<Player> play(Tone tone, std::optional<std::string> outputUID) override {
        return std::make_unique<RealPlayer>(server_, PlayerOptions{.frequency = tone.frequency,
                                                                   .amplitude = tone.amplitude,
                                                                   .kind = kind_,
                                                                   .appKey = "",
                                                                   .device = outputUID.value_or("")});
    }

    // The recorder lives for this one recording only, so nothing of it stays attached to the
    // output between checks.
    Recording record(const std::string& outputUID, Duration duration) override {
        return OutputRecorder(server_, outputUID).record(duration);
    }

    void unplug(const std::string& outputUID) override { server_.removeDevice(outputUID); }
    void plugIn(const std::string& outputUID) override { server_.addOutput({.uid = outputUID}); }
    // Stopping and starting touch the server alone; the loop and the audio system stay, so a test
    // can follow the same system through an outage.
    void stopService() override { server_.kill(); }
    void startService() override { server_.start(); }

private:
    PlayerKind kind_;
    // The order of these members matters: the server and the audio system are built on the loop,
    // and the system is made after the server. Destruction runs in reverse, so the loop goes last.
    EventLoop loop_;
    PrivateSoundServer server_{loop_};
    std::unique_ptr<AudioSystem> audio_ = makePipeWireAudioSystem(loop_);
};

// The kind is a template argument so that each rig maker is a plain function whose address can
// serve as the test parameter.
template <PlayerKind kind>
std::unique_ptr<AudioRig> makeRig() {
    return std::make_unique<PipeWireRig>(kind);
}

INSTANTIATE_TEST_SUITE_P(NativePlayers, AudioSystemContract, testing::Values(&makeRig<PlayerKind::native>));
INSTANTIATE_TEST_SUITE_P(PulseAudioPlayers, AudioSystemContract, testing::Values(&makeRig<PlayerKind::pulseAudio>));

}  // namespace
}  // namespace lq
