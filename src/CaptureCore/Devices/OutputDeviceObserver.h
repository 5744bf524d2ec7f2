#pragma once

#include "CaptureCore/Devices/SystemDeviceRole.h"
#include "Platform/Audio/AudioSystem.h"

#include <functional>
#include <memory>
#include <vector>

namespace lq {

/// Tells that the set of devices or a default device has changed, but not which. Main thread.
class OutputDeviceObserver {
public:
    /// Watches the device list and the default device of each role. `audio` must outlive the observer.
    OutputDeviceObserver(AudioSystem& audio, std::vector<SystemDeviceRole> roles);
    OutputDeviceObserver(const OutputDeviceObserver&) = delete;
    OutputDeviceObserver& operator=(const OutputDeviceObserver&) = delete;
    ~OutputDeviceObserver() { stop(); }

    /// Whether anything is being watched. An observer that is already started keeps its handler and does not try again.
    /// The handler may stop, restart or destroy the observer.
    bool start(std::function<void()> handler);

    /// The handler is not called again, not even for a change that came before.
    void stop();

private:
    void listenTo(PropertyAddress address);

    AudioSystem& audio_;
    const std::vector<SystemDeviceRole> roles_;
    /// The registrations hold it weakly: one that the system fails to remove is then harmless.
    std::shared_ptr<std::function<void()>> listener_;
    std::vector<ListenerID> registrations_;
};

}  // namespace lq
