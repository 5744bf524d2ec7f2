#include "Platform/Audio/ObserveProperty.h"

#include <memory>
#include <tuple>

namespace lq {

Subscription observeProperty(AudioSystem& audio, AudioObjectID object, PropertyAddress address,
                             std::function<void()> onChange) {
    const auto call = std::make_shared<std::function<void()>>(std::move(onChange));
    const auto listener = audio.addListener(object, address, [weakCall = std::weak_ptr(call)] {
        if (const auto stillWanted = weakCall.lock())
            (*stillWanted)();
    });
    if (!listener)
        return {};
    return Subscription([&audio, call, id = *listener] { std::ignore = audio.removeListener(id); });
}

}  // namespace lq
