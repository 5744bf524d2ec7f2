#pragma once

#include "Platform/Audio/AudioSystem.h"
#include "Platform/Runtime/Subscription.h"

namespace lq {

/// Listens to a property for as long as the subscription is kept, which must not outlive `audio`. Empty when the
/// listener could not be added. Once it is dropped `onChange` is never called, even if the system refused the removal.
Subscription observeProperty(AudioSystem& audio, AudioObjectID object, PropertyAddress address,
                             std::function<void()> onChange);

}  // namespace lq
