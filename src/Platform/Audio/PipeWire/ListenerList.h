#pragma once

#include "Platform/Audio/AudioSystem.h"
#include "Platform/Audio/PipeWire/Model/ObjectTable.h"
#include "Platform/Runtime/Scheduler.h"

#include <memory>
#include <mutex>

namespace lq::pipewire {

/// Carries changes from the server thread to listeners on the main thread, each in a turn of its own.
class ListenerList {
public:
    explicit ListenerList(Scheduler& scheduler) : scheduler_(scheduler) {}

    /// Main thread.
    ListenerID add(ObjectProperty property, std::function<void()> onChange);
    /// Main thread. False when there is no such listener.
    bool remove(ListenerID id);

    /// Any thread. Only those that listen now are told.
    void notify(const std::set<ObjectProperty>& changes);

private:
    struct Listener {
        ObjectProperty property;
        std::function<void()> onChange;
    };

    Scheduler& scheduler_;
    std::mutex mutex_;
    std::map<ListenerID, std::shared_ptr<const Listener>> listeners_;
    ListenerID lastID_ = 0;
};

}  // namespace lq::pipewire
