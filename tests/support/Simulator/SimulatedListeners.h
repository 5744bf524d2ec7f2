#pragma once

#include "Platform/Audio/AudioSystem.h"
#include "support/Simulator/SimulatedWorld.h"

namespace lq {

/// Tells each listener, in a later turn, whenever its property no longer reads as it did, and a last time when its
/// object goes.
class SimulatedListeners {
public:
    explicit SimulatedListeners(SimulatedWorld& world);

    AudioResult<ListenerID> add(AudioObjectID object, PropertyAddress address, std::function<void()> onChange);
    /// `badObject` for a listener that is gone, or whose object is.
    AudioStatus remove(ListenerID listener);

    /// Tells of a change, whether or not there was one.
    void announce(AudioObjectID object, PropertyAddress address);

    /// The object and property that a listener is for; none when it is gone.
    [[nodiscard]] std::optional<std::pair<AudioObjectID, PropertyAddress>> subjectOf(ListenerID listener) const;

    /// The listeners on objects that still exist.
    [[nodiscard]] std::size_t count() const;

private:
    struct Listener {
        AudioObjectID object = noAudioObject;  ///< `noAudioObject` once that has gone.
        PropertyAddress address;
        std::function<void()> onChange;
        std::optional<PropertyValue> lastValue;
        Timer delivery;
    };

    void tellOfChanges();
    void orphanListenersOf(AudioObjectID object);
    void tell(Listener& listener);

    SimulatedWorld& world_;
    std::map<ListenerID, Listener> listeners_;
    ListenerID lastID_ = 0;
    Subscription onUpdate_;
    Subscription onRemoval_;
};

}  // namespace lq
