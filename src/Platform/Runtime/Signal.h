#pragma once

#include "Platform/Runtime/Subscription.h"

#include <memory>
#include <vector>

namespace lq {

/// Tells observers of a change, at once and in the order in which they came. Main thread.
/// An observer may connect, disconnect, or destroy the signal while it is being told.
template <typename... Arguments>
class Signal {
public:
    using Observer = std::function<void(const Arguments&...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    /// Observing changes nothing that the owner can see, so a const signal allows it.
    Subscription connect(Observer observer) const {
        const auto entry = std::make_shared<Entry>(Entry{std::move(observer)});
        entries_->push_back(entry);
        return Subscription([list = std::weak_ptr(entries_), entry] {
            entry->isConnected = false;
            if (const auto entries = list.lock())
                std::erase(*entries, entry);
        });
    }

    void operator()(const Arguments&... arguments) {
        const std::weak_ptr alive = entries_;
        for (const auto& entry : Entries(*entries_)) {
            if (entry->isConnected && !alive.expired())
                entry->observer(arguments...);
        }
    }

private:
    struct Entry {
        Observer observer;
        bool isConnected = true;
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;

    std::shared_ptr<Entries> entries_ = std::make_shared<Entries>();
};

}  // namespace lq
