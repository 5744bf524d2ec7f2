#pragma once

#include "CaptureCore/Devices/SystemDeviceRole.h"
#include "Platform/Runtime/Subscription.h"

#include <functional>
#include <vector>

namespace lq {

class AudioSystem;

/// Tells that the set of devices or a default device has changed, but not which. Main thread.
class OutputDeviceObserver {
public:
    /// Watches the device list and the default device of each role. `audio` must outlive the observer.
    OutputDeviceObserver(AudioSystem& audio, std::vector<SystemDeviceRole> roles);

    /// Whether anything is being watched. An observer that is already started keeps its handler and does not try again.
    /// The handler may stop, restart or destroy the observer.
    bool start(const std::function<void()>& handler);

    /// After this, as after destruction, the handler is not called again, not even for a change that came before.
    void stop();

private:
    void listenTo(PropertyAddress address, const std::function<void()>& handler);

    AudioSystem& audio_;
    const std::vector<SystemDeviceRole> roles_;
    bool isStarted_ = false;
    std::vector<Subscription> registrations_;
};

}  // namespace lq
