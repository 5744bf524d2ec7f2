/*
 * Hands the audio system a callback that holds only a weak pointer to the caller's function.
 * `onChange_` is the one lasting owner, so resetting it silences the callback even when the
 * removal failed.
 */
#include "Platform/Audio/PropertyListener.h"

namespace lq {

PropertyListener& PropertyListener::operator=(PropertyListener other) noexcept {
    // The old registration leaves in `other`, whose destructor removes it.
    std::swap(audio_, other.audio_);
    std::swap(id_, other.id_);
    std::swap(onChange_, other.onChange_);
    return *this;
}

AudioStatus PropertyListener::add(AudioObjectID object, PropertyAddress address, std::function<void()> onChange) {
    if (isRegistered())
        return AudioStatus::ok;
    auto callback = std::make_shared<std::function<void()>>(std::move(onChange));
    const auto id = audio_->addListener(object, address, [weakCallback = std::weak_ptr(callback)] {
        // The lock keeps the function alive while it runs, even if it resets `onChange_`.
        if (const auto alive = weakCallback.lock())
            (*alive)();
    });
    if (id) {
        id_ = *id;
        onChange_ = std::move(callback);
    }
    return id.status();
}

AudioStatus PropertyListener::remove() {
    if (!isRegistered())
        return AudioStatus::ok;
    const AudioStatus status = audio_->removeListener(id_);
    if (isRemoved(status))
        onChange_.reset();
    return status;
}

void PropertyListener::abandon() {
    if (!isRemoved(remove()))
        onChange_.reset();
}

}  // namespace lq
