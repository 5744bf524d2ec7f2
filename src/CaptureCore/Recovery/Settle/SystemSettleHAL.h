/*
 * Implements the settle watcher's view of the audio system on a real one, by property reads and
 * listeners, keeping no state of its own besides the reference.
 */
#pragma once

#include "CaptureCore/Recovery/Settle/TransitionSettleHAL.h"
#include "Platform/Audio/AudioSystem.h"

namespace lq {

/// Answers from an audio system, which outlives it and its subscriptions.
class SystemSettleHAL final : public TransitionSettleHAL {
public:
    explicit SystemSettleHAL(AudioSystem& audio) : audio_(audio) {}

    Subscription addListener(AudioObjectID object, PropertyAddress address, std::function<void()> onChange) override;
    [[nodiscard]] AudioObjectID defaultOutputDevice() override;
    // None also when the system answers `noAudioObject` for this process.
    [[nodiscard]] std::optional<AudioObjectID> ownProcessObject() override;
    [[nodiscard]] AudioObjectList processObjects() override;
    [[nodiscard]] AudioObjectList outputStreams(AudioObjectID device) override;

private:
    AudioSystem& audio_;
};

}  // namespace lq
