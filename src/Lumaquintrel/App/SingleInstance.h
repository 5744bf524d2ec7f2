#pragma once

#include "AppState/Rules/Launch/SingleInstanceLock.h"
#include "Platform/Desktop/ReopenChannel.h"
#include "Platform/Runtime/Subscription.h"

#include <optional>

namespace lq {

class Scheduler;

/// This process's standing as the one running copy. Two copies would equalize each other's sound.
class SingleInstance {
public:
    /// None when another copy runs; that one has then been asked to come forward. Where the lock cannot even be tried,
    /// a copy that listens is asked all the same, and otherwise the application runs without the lock.
    [[nodiscard]] static std::optional<SingleInstance> claim(Scheduler& scheduler);

    /// Makes the call from Qt's loop when the application is launched again. It must not outlive this object.
    Subscription onLaterLaunch(std::function<void()> call);

private:
    SingleInstance() = default;

    std::optional<SingleInstanceLock> lock_;
    std::optional<ReopenChannel> channel_;
};

}  // namespace lq
