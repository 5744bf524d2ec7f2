#pragma once

#include "Platform/Audio/AudioProperty.h"
#include "Platform/Runtime/Subscription.h"

#include <optional>

namespace lq {

/// The audio system as those see it who only watch it: nothing here fails, it just answers less. Main thread.
class TransitionSettleHAL {
public:
    virtual ~TransitionSettleHAL() = default;

    /// Empty when the listener could not be added. The call comes in a later turn, and never once it is dropped.
    virtual Subscription addListener(AudioObjectID object, PropertyAddress address, std::function<void()> onChange) = 0;

    /// `noAudioObject` when it cannot be read.
    [[nodiscard]] virtual AudioObjectID defaultOutputDevice() = 0;
    [[nodiscard]] virtual std::optional<AudioObjectID> ownProcessObject() = 0;
    [[nodiscard]] virtual AudioObjectList processObjects() = 0;
    [[nodiscard]] virtual AudioObjectList outputStreams(AudioObjectID device) = 0;
};

}  // namespace lq
