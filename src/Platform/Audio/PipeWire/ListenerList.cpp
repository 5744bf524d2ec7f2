#include "Platform/Audio/PipeWire/ListenerList.h"

namespace lq::pipewire {

ListenerID ListenerList::add(ObjectProperty property, std::function<void()> onChange) {
    const std::scoped_lock lock(mutex_);
    listeners_[++lastID_] = std::make_shared<const Listener>(Listener{property, std::move(onChange)});
    return lastID_;
}

bool ListenerList::remove(ListenerID id) {
    // What the listener has captured is destroyed after the lock is given up, and so may remove others.
    decltype(listeners_)::node_type removed;
    const std::scoped_lock lock(mutex_);
    removed = listeners_.extract(id);
    return !removed.empty();
}

void ListenerList::notify(const std::set<ObjectProperty>& changes) {
    const std::scoped_lock lock(mutex_);
    for (const auto& [id, listener] : listeners_) {
        if (!changes.contains(listener->property))
            continue;
        scheduler_.post([weak = std::weak_ptr(listener)] {
            if (const auto stillListening = weak.lock())
                stillListening->onChange();
        });
    }
}

}  // namespace lq::pipewire
