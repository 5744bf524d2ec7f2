/*
 * Ties a listener to a subscription: the closure shares ownership, so the listener outlives this
 * call, while a failed `add` leaves it to be destroyed here.
 */
#include "Platform/Audio/ObserveProperty.h"

#include "Platform/Audio/PropertyListener.h"

#include <memory>

namespace lq {

Subscription observeProperty(AudioSystem& audio, AudioObjectID object, PropertyAddress address,
                             std::function<void()> onChange) {
    const auto listener = std::make_shared<PropertyListener>(audio);
    if (listener->add(object, address, std::move(onChange)) != AudioStatus::ok)
        return {};
    return Subscription([listener] { listener->abandon(); });
}

}  // namespace lq
