/*
 * Finds changes by comparison: after each update of the world, the listened properties are read
 * again and set against the value last seen. A difference schedules the callback through the
 * scheduler instead of calling it at once, so callbacks don't run in the middle of an update. When
 * an object is removed, its listeners stay in the map without an object until they are removed
 * themselves.
 */
#include "support/Simulator/SimulatedListeners.h"

#include "support/Simulator/SimulatedProperties.h"

#include <algorithm>

namespace lq {

SimulatedListeners::SimulatedListeners(SimulatedWorld& world)
    : world_(world), onUpdate_(world.updated.connect([this] { tellOfChanges(); })),
      onRemoval_(world.removed.connect([this](AudioObjectID object) { orphanListenersOf(object); })) {}

AudioResult<ListenerID> SimulatedListeners::add(AudioObjectID object, PropertyAddress address,
                                                std::function<void()> onChange) {
    if (!world_.classOf(object))
        return AudioStatus::badObject;
    // The value at this moment is the baseline. A failed read is kept as none, so a property that
    // appears later counts as a change.
    listeners_[++lastID_] = {.object = object,
                             .address = address,
                             .onChange = std::move(onChange),
                             .lastValue = readSimulatedProperty(world_, object, address).optional()};
    return lastID_;
}

AudioStatus SimulatedListeners::remove(ListenerID listener) {
    // The entry of a listener whose object has gone is erased too, although the answer is
    // `badObject`.
    const auto entry = listeners_.extract(listener);
    return entry && entry.mapped().object != noAudioObject ? AudioStatus::ok : AudioStatus::badObject;
}

// `lastValue` stays as it is, so a real change is still noticed at the next update.
void SimulatedListeners::announce(AudioObjectID object, PropertyAddress address) {
    for (auto& [id, listener] : listeners_) {
        if (listener.object == object && listener.address == address)
            tell(listener);
    }
}

std::optional<std::pair<AudioObjectID, PropertyAddress>> SimulatedListeners::subjectOf(ListenerID listener) const {
    const auto found = listeners_.find(listener);
    if (found == listeners_.end() || found->second.object == noAudioObject)
        return std::nullopt;
    return std::pair(found->second.object, found->second.address);
}

std::size_t SimulatedListeners::count() const {
    return static_cast<std::size_t>(
        std::ranges::count_if(listeners_, [](const auto& entry) { return entry.second.object != noAudioObject; }));
}

void SimulatedListeners::tellOfChanges() {
    for (auto& [id, listener] : listeners_) {
        if (listener.object == noAudioObject)
            continue;
        auto value = readSimulatedProperty(world_, listener.object, listener.address).optional();
        // A property that can no longer be read also differs from its last value, so losing it is
        // told once.
        if (value != listener.lastValue) {
            listener.lastValue = std::move(value);
            tell(listener);
        }
    }
}

void SimulatedListeners::orphanListenersOf(AudioObjectID object) {
    for (auto& [id, listener] : listeners_) {
        if (listener.object != object)
            continue;
        // Cleared first, so that later updates skip this listener and `remove` answers
        // `badObject`. Without a last value there was nothing to lose, and no final call is made.
        listener.object = noAudioObject;
        if (listener.lastValue)
            tell(listener);
    }
}

// Changes that come while a delivery is pending share it: three updates before the next turn make
// one call.
void SimulatedListeners::tell(Listener& listener) {
    // The turn has its own copy of the call, which may remove the listener.
    if (!listener.delivery.isPending())
        listener.delivery = world_.scheduler.soon(listener.onChange);
}

}  // namespace lq
