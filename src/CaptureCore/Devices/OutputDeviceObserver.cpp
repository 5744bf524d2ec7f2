/*
 * Holds one subscription for the device list and one for each role's default device, all with the
 * same handler.
 */
#include "CaptureCore/Devices/OutputDeviceObserver.h"

#include "Platform/Audio/ObserveProperty.h"

#include <utility>

namespace lq {

OutputDeviceObserver::OutputDeviceObserver(AudioSystem& audio, std::vector<SystemDeviceRole> roles)
    : audio_(audio), roles_(std::move(roles)) {}

bool OutputDeviceObserver::start(const std::function<void()>& handler) {
    // The flag is set even if every subscription fails, so until `stop` clears it, a further call
    // only reports whether the first one registered anything.
    if (!std::exchange(isStarted_, true)) {
        listenTo(property::devices, handler);
        for (const SystemDeviceRole role : roles_) {
            listenTo(defaultDeviceSelector(role), handler);
        }
    }
    return !registrations_.empty();
}

void OutputDeviceObserver::stop() {
    registrations_.clear();
    isStarted_ = false;
}

void OutputDeviceObserver::listenTo(PropertyAddress address, const std::function<void()>& handler) {
    if (Subscription registration = observeProperty(audio_, systemAudioObject, address, handler)) {
        registrations_.push_back(std::move(registration));
    }
}

}  // namespace lq
