#include "Lumaquintrel/Audio/Devices/VolumeControl.h"

#include "Platform/Audio/ObserveProperty.h"

#include <algorithm>
#include <cmath>

namespace lq {

std::optional<float> readVolumeScalar(AudioSystem& audio, AudioObjectID object, Property<float> volume) {
    const AudioResult<float> level = audio.get(object, volume);
    if (!level || !std::isfinite(*level))
        return std::nullopt;
    return std::clamp(*level, 0.0F, 1.0F);
}

void VolumeControl::follow(AudioObjectID object) {
    const auto read = [this] { show(readVolumeScalar(audio_, object_, volume_)); };
    // Always anew: after a restart of the sound server the same number may name an object without our listener.
    object_ = object;
    listener_ = observeProperty(audio_, object_, volume_, read);
    read();
}

bool VolumeControl::write(float level) {
    if (audio_.set(object_, volume_, level) != AudioStatus::ok)
        return false;
    show(level);
    return true;
}

void VolumeControl::show(std::optional<float> level) {
    if (std::exchange(level_, level) != level)
        onChange_();
}

}  // namespace lq
