#pragma once

#include "Platform/Audio/AudioStatus.h"

#include <cstdint>

namespace lq {

/// Names a device, stream, process, tap or aggregate while it exists. Only a UID is stable: an ID that was kept may
/// later name nothing, or something else.
using AudioObjectID = std::uint32_t;
using ProcessID = std::int32_t;

inline constexpr AudioObjectID noAudioObject = 0;
/// Holds the lists and the defaults. It outlives every restart of the sound server.
inline constexpr AudioObjectID systemAudioObject = 1;

enum class AudioObjectClass { system, device, stream, process, tap, aggregate };

/// The values of `property::transportType`; 0 is unknown.
namespace transport {
inline constexpr std::uint32_t builtIn = fourCharacterCode("bltn");
inline constexpr std::uint32_t bluetooth = fourCharacterCode("blue");
inline constexpr std::uint32_t bluetoothLowEnergy = fourCharacterCode("blea");
inline constexpr std::uint32_t hdmi = fourCharacterCode("hdmi");
inline constexpr std::uint32_t displayPort = fourCharacterCode("dprt");
inline constexpr std::uint32_t usb = fourCharacterCode("usb ");
inline constexpr std::uint32_t airPlay = fourCharacterCode("airp");
inline constexpr std::uint32_t virtualDevice = fourCharacterCode("virt");
inline constexpr std::uint32_t aggregate = fourCharacterCode("grup");
inline constexpr std::uint32_t autoAggregate = fourCharacterCode("fgrp");
inline constexpr std::uint32_t thunderbolt = fourCharacterCode("thun");
}  // namespace transport

/// The values of `property::dataSource`: which socket of a device is in use.
namespace dataSources {
inline constexpr std::uint32_t headphones = fourCharacterCode("hdpn");
inline constexpr std::uint32_t internalSpeaker = fourCharacterCode("ispk");
}  // namespace dataSources

/// The values of `property::terminalType`: what is at the far end of a stream.
namespace terminal {
inline constexpr std::uint32_t unknown = 0;  ///< Also a tap's stream.
inline constexpr std::uint32_t microphone = fourCharacterCode("micr");
inline constexpr std::uint32_t speaker = fourCharacterCode("spkr");
}  // namespace terminal

}  // namespace lq
