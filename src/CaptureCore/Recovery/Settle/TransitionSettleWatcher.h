#pragma once

#include "CaptureCore/Recovery/Settle/SettleNoiseSource.h"
#include "CaptureCore/Recovery/Settle/TransitionSettleHAL.h"
#include "Platform/Runtime/Scheduler.h"

#include <map>
#include <vector>

namespace lq {

/// Reports each change that the audio system makes while it goes through a transition of the output. A listener that
/// cannot be added just makes no noise. Main thread.
class TransitionSettleWatcher {
public:
    enum class Phase { idle, watching, processesOnly };

    /// It may stop or narrow the watcher, but not destroy it.
    using NoiseHandler = std::function<void(Instant, SettleNoiseSource)>;

    TransitionSettleWatcher(TransitionSettleHAL& hal, const Scheduler& clock, NoiseHandler onNoise)
        : hal_(hal), clock_(clock), onNoise_(std::move(onNoise)) {}
    TransitionSettleWatcher(const TransitionSettleWatcher&) = delete;
    TransitionSettleWatcher& operator=(const TransitionSettleWatcher&) = delete;

    /// Watches the device and process lists, the output `target`, and every other process. A second start moves to
    /// another output; a start after `narrowToProcesses` does nothing.
    void start(AudioObjectID target);

    void retargetToDefaultOutput();

    /// From now on reports only `processOutput`, and only of the processes that are watched already.
    void narrowToProcesses();

    void stop();

    [[nodiscard]] Phase phase() const { return phase_; }

private:
    /// Reports each change, then does `followUp` if it is still watching.
    Subscription listen(AudioObjectID object, PropertyAddress address, SettleNoiseSource source,
                        std::function<void()> followUp = {});
    void watchDevice(AudioObjectID device);
    void removeDeviceListeners();
    void refreshProcesses();

    TransitionSettleHAL& hal_;
    const Scheduler& clock_;
    NoiseHandler onNoise_;
    Phase phase_ = Phase::idle;
    AudioObjectID target_ = noAudioObject;
    std::optional<AudioObjectID> ownProcess_;
    std::vector<Subscription> systemTokens_;
    std::vector<Subscription> deviceTokens_;
    std::map<AudioObjectID, Subscription> processTokens_;
};

}  // namespace lq
