#pragma once

#include "Platform/Audio/AudioProperty.h"

#include <array>

namespace lq {

/// The three things for which the system has a default device.
enum class SystemDeviceRole { output, input, soundEffects };

inline constexpr std::array allSystemDeviceRoles{SystemDeviceRole::output, SystemDeviceRole::input,
                                                 SystemDeviceRole::soundEffects};

/// The side of a device that serves the role.
[[nodiscard]] constexpr PropertyScope scope(SystemDeviceRole role) {
    return role == SystemDeviceRole::input ? PropertyScope::input : PropertyScope::output;
}

/// The system object's property that names the role's default device.
[[nodiscard]] constexpr Property<AudioObjectID> defaultDeviceSelector(SystemDeviceRole role) {
    switch (role) {
    case SystemDeviceRole::input: return property::defaultInputDevice;
    case SystemDeviceRole::soundEffects: return property::defaultSoundEffectsDevice;
    case SystemDeviceRole::output: break;
    }
    return property::defaultOutputDevice;
}

}  // namespace lq
