/*
 * Runs the shared audio system contract against the simulator, through a rig that maps each
 * request of the contract to simulated apps and devices on a virtual clock. The suite is given the
 * factory function, so rigs are built as needed and waiting costs no real time.
 */
#include "Platform/Audio/Contract/AudioSystemContract.h"
#include "support/SimulatedAudioSystem.h"

namespace lq {
namespace {

// Ties an app's life to the handle: destroying the player quits the app. It only borrows the app,
// so it must go before the rig that launched it.
class SimulatedPlayer final : public AudioRig::Player {
public:
    explicit SimulatedPlayer(SimulatedApp& app) : app_(app) {}
    ~SimulatedPlayer() override { app_.quit(); }

    [[nodiscard]] ProcessID processID() const override { return app_.processID(); }

private:
    SimulatedApp& app_;
};

class SimulatedRig final : public AudioRig {
public:
    // As on a desktop whose session manager remembers where alerts play.
    SimulatedRig() { audio_.addSoundEffectsRole(); }

    AudioSystem& audio() override { return audio_; }
    Scheduler& scheduler() override { return scheduler_; }

    // Moves the virtual clock forward until the condition holds or the limit is reached; nothing
    // sleeps.
    bool runUntil(const std::function<bool()>& isDone, Duration limit) override {
        return scheduler_.advanceUntil(isDone, limit);
    }

    std::unique_ptr<Player> play(Tone tone, std::optional<std::string> outputUID) override {
        SimulatedApp& app = audio_.launch("org.example.Player");
        // Routed before it starts to play, so that no part of the tone sounds on the default
        // output.
        if (outputUID)
            app.sendTo(output(*outputUID));
        return std::make_unique<SimulatedPlayer>(app.play(tone));
    }

    Recording record(const std::string& outputUID, Duration duration) override {
        return output(outputUID).listen(duration);
    }

    void unplug(const std::string& outputUID) override { output(outputUID).unplug(); }
    void plugIn(const std::string& outputUID) override { output(outputUID).plugIn(); }
    void stopService() override { audio_.stopService(); }
    void startService() override { audio_.startService(); }

private:
    // Any UID other than that of the speakers, even an unknown one, gives the headphones.
    SimulatedDevice& output(const std::string& uid) { return uid == speakers ? speakers_ : headphones_; }

    // Initialized in this order: the audio system needs the scheduler, and the devices come from
    // the audio system.
    VirtualScheduler scheduler_;
    SimulatedAudioSystem audio_{scheduler_};
    SimulatedDevice& speakers_ = audio_.plugIn(sampleDevices::speakers);
    SimulatedDevice& headphones_ = audio_.plugIn(sampleDevices::headphones);
};

std::unique_ptr<AudioRig> makeRig() {
    return std::make_unique<SimulatedRig>();
}

INSTANTIATE_TEST_SUITE_P(Simulated, AudioSystemContract, testing::Values(&makeRig));

}  // namespace
}  // namespace lq
