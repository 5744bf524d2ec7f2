#include "CaptureCore/Devices/OutputDeviceObserver.h"

#include <tuple>
#include <utility>

namespace lq {

OutputDeviceObserver::OutputDeviceObserver(AudioSystem& audio, std::vector<SystemDeviceRole> roles)
    : audio_(audio), roles_(std::move(roles)) {}

bool OutputDeviceObserver::start(std::function<void()> handler) {
    if (!listener_) {
        listener_ = std::make_shared<std::function<void()>>(std::move(handler));
        listenTo(property::devices);
        for (const SystemDeviceRole role : roles_) {
            listenTo(defaultDeviceSelector(role));
        }
    }
    return !registrations_.empty();
}

void OutputDeviceObserver::stop() {
    for (const ListenerID registration : std::exchange(registrations_, {})) {
        std::ignore = audio_.removeListener(registration);
    }
    listener_.reset();
}

void OutputDeviceObserver::listenTo(PropertyAddress address) {
    const auto registration = audio_.addListener(systemAudioObject, address, [listener = std::weak_ptr{listener_}] {
        if (const auto handler = listener.lock()) {
            (*handler)();
        }
    });
    if (registration) {
        registrations_.push_back(*registration);
    }
}

}  // namespace lq
