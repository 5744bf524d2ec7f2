#pragma once

#include "Platform/Audio/AudioSystem.h"
#include "Platform/Runtime/Subscription.h"

namespace lq {

/// A volume within 0…1; nothing when the object has no such control or it cannot be read.
[[nodiscard]] std::optional<float> readVolumeScalar(AudioSystem& audio, AudioObjectID object, Property<float> volume);

/// One volume of the system, kept up to date whoever changes it.
class VolumeControl {
public:
    /// `onChange` is told of each new level.
    VolumeControl(AudioSystem& audio, Property<float> volume, std::function<void()> onChange)
        : audio_(audio), volume_(volume), onChange_(std::move(onChange)) {}

    /// Nothing without a control.
    [[nodiscard]] std::optional<float> level() const { return level_; }

    /// Reads the volume of this object, now and whenever it changes.
    void follow(AudioObjectID object);
    /// Answers whether the system took it.
    bool write(float level);
    /// Changes what is shown, and not the system.
    void show(std::optional<float> level);

private:
    AudioSystem& audio_;
    const Property<float> volume_;
    std::function<void()> onChange_;

    AudioObjectID object_ = noAudioObject;
    std::optional<float> level_;
    Subscription listener_;
};

}  // namespace lq
