#pragma once

#include "Platform/Audio/AudioSystem.h"

#include <functional>
#include <memory>

namespace lq {

/// Owns at most one listener. Once it has let go, its callback is never called again, whether or not the system
/// confirmed the removal, so the callback may capture the owner's `this`. The callback may remove or destroy it.
///
/// Main thread. The audio system must outlive it.
class PropertyListener {
public:
    explicit PropertyListener(AudioSystem& audio) : audio_(&audio) {}
    PropertyListener(PropertyListener&&) noexcept = default;
    PropertyListener& operator=(PropertyListener other) noexcept;
    ~PropertyListener() { abandon(); }

    /// Does nothing while it is registered.
    AudioStatus add(AudioObjectID object, PropertyAddress address, std::function<void()> onChange);

    /// It stays registered unless `isRemoved` holds for the status.
    [[nodiscard]] AudioStatus remove();

    /// Removes it, and lets go even if that fails.
    void abandon();

    [[nodiscard]] bool isRegistered() const { return onChange_ != nullptr; }

private:
    AudioSystem* audio_;
    ListenerID id_ = 0;
    std::shared_ptr<std::function<void()>> onChange_;
};

}  // namespace lq
