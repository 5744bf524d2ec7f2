#pragma once

#include "Platform/Audio/AudioObject.h"
#include "Platform/Audio/StreamFormat.h"
#include "Platform/Audio/TapDescription.h"

#include <compare>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace lq {

enum class PropertyScope { global, input, output };

/// Each is described at its typed constant in `property`.
enum class PropertySelector {
    objectClass,
    name,
    devices,
    processes,
    defaultOutputDevice,
    defaultInputDevice,
    defaultSoundEffectsDevice,
    alertVolume,
    serviceRestarted,
    deviceUID,
    transportType,
    dataSource,
    isAlive,
    isRunningSomewhere,
    nominalSampleRate,
    availableNominalSampleRates,
    bufferFrameSize,
    streams,
    streamConfiguration,
    volumeScalar,
    tapList,
    virtualFormat,
    physicalFormat,
    startingChannel,
    terminalType,
    processID,
    bundleID,
    isRunningOutput,
    processDevices,
    tapUID,
    tapDescription,
};

/// Names a property whatever its type, as listeners need.
struct PropertyAddress {
    PropertySelector selector = PropertySelector::objectClass;
    PropertyScope scope = PropertyScope::global;

    // NOLINTNEXTLINE(modernize-use-nullptr): reported inside the comparison that the compiler writes
    auto operator<=>(const PropertyAddress&) const = default;
};

/// An address that knows the type of its value.
template <typename Value>
struct Property : PropertyAddress {
    constexpr explicit Property(PropertySelector which, PropertyScope where = PropertyScope::global)
        : PropertyAddress{which, where} {}
};

using AudioObjectList = std::vector<AudioObjectID>;
using ChannelCounts = std::vector<std::uint32_t>;

using PropertyValue = std::variant<bool, std::int32_t, std::uint32_t, float, double, std::string, AudioObjectClass,
                                   std::vector<std::uint32_t>, std::vector<std::string>, std::vector<SampleRateRange>,
                                   StreamFormat, TapDescription>;

/// Every property there is. Only those marked "settable" can be written.
namespace property {

// Any object.

inline constexpr Property<AudioObjectClass> objectClass{PropertySelector::objectClass};
/// What the user calls a device, an aggregate, a tap or a process's application.
inline constexpr Property<std::string> name{PropertySelector::name};

// The system object.

/// All devices, with this process's aggregates among them.
inline constexpr Property<AudioObjectList> devices{PropertySelector::devices};
/// The processes that use the sound server for playing, and this process.
inline constexpr Property<AudioObjectList> processes{PropertySelector::processes};
/// Settable; `noAudioObject` when there is none. A write is a request: the change is announced when it has landed.
inline constexpr Property<AudioObjectID> defaultOutputDevice{PropertySelector::defaultOutputDevice};
inline constexpr Property<AudioObjectID> defaultInputDevice{PropertySelector::defaultInputDevice};
/// On a system without such a role it follows the default output, and setting another device is refused.
inline constexpr Property<AudioObjectID> defaultSoundEffectsDevice{PropertySelector::defaultSoundEffectsDevice};
/// Settable: the gain at which alerts play, 0...1. Absent on a system without an alert volume.
inline constexpr Property<float> alertVolume{PropertySelector::alertVolume};
/// Only for listening: the sound server is back, or has come up for the first time, and can be used. Every object from
/// before, with its listeners and IOProcs, is gone; listeners on the system object stay.
inline constexpr PropertyAddress serviceRestarted{PropertySelector::serviceRestarted};

// Devices and aggregates.

/// Stays the same across unplugging and restarts.
inline constexpr Property<std::string> deviceUID{PropertySelector::deviceUID};
/// One of `transport`.
inline constexpr Property<std::uint32_t> transportType{PropertySelector::transportType};
/// True while it can be read. Its listeners are told when the device goes.
inline constexpr Property<bool> isAlive{PropertySelector::isAlive};
/// Whether any process plays to or records from the device.
inline constexpr Property<bool> isRunningSomewhere{PropertySelector::isRunningSomewhere};
/// Settable on a device, to one of the available rates. The change is announced when it has landed.
inline constexpr Property<double> nominalSampleRate{PropertySelector::nominalSampleRate};
inline constexpr Property<std::vector<SampleRateRange>> availableNominalSampleRates{
    PropertySelector::availableNominalSampleRates};
/// The most frames that one cycle can hold.
inline constexpr Property<std::uint32_t> bufferFrameSize{PropertySelector::bufferFrameSize};
/// The UIDs of an aggregate's taps, in the order of their streams.
inline constexpr Property<std::vector<std::string>> tapList{PropertySelector::tapList};

/// The stream objects of one direction; empty when the device has none.
constexpr Property<AudioObjectList> streams(PropertyScope scope) {
    return Property<AudioObjectList>{PropertySelector::streams, scope};
}
/// The channel count of each stream of one direction.
constexpr Property<ChannelCounts> streamConfiguration(PropertyScope scope) {
    return Property<ChannelCounts>{PropertySelector::streamConfiguration, scope};
}
/// The virtual format of the first stream of one direction; absent when there is no such stream.
constexpr Property<StreamFormat> streamFormat(PropertyScope scope) {
    return Property<StreamFormat>{PropertySelector::virtualFormat, scope};
}
/// One of `dataSources`; absent on a device that does not say.
constexpr Property<std::uint32_t> dataSource(PropertyScope scope) {
    return Property<std::uint32_t>{PropertySelector::dataSource, scope};
}
/// Settable, 0...1 as the desktop's own slider shows it, over all channels. Absent without a volume control.
constexpr Property<float> volumeScalar(PropertyScope scope) {
    return Property<float>{PropertySelector::volumeScalar, scope};
}

// Streams.

/// The format that an IOProc sees.
inline constexpr Property<StreamFormat> virtualFormat{PropertySelector::virtualFormat};
/// The format on the wire; may be absent.
inline constexpr Property<StreamFormat> physicalFormat{PropertySelector::physicalFormat};
/// The stream's first channel among its device's channels of that direction, counted from 1.
inline constexpr Property<std::uint32_t> startingChannel{PropertySelector::startingChannel};
/// One of `terminal`.
inline constexpr Property<std::uint32_t> terminalType{PropertySelector::terminalType};

// Processes.

inline constexpr Property<ProcessID> processID{PropertySelector::processID};
/// May be absent.
inline constexpr Property<std::string> bundleID{PropertySelector::bundleID};
/// Whether the process is playing. Where the system can tell, one that is paused, muted or sends only digital silence
/// is not.
inline constexpr Property<bool> isRunningOutput{PropertySelector::isRunningOutput};
/// The devices that its sound is meant for, whatever taps do to it on the way.
inline constexpr Property<AudioObjectList> processOutputDevices{PropertySelector::processDevices,
                                                                PropertyScope::output};

// Taps.

inline constexpr Property<std::string> tapUID{PropertySelector::tapUID};
inline constexpr Property<TapDescription> tapDescription{PropertySelector::tapDescription};

}  // namespace property

}  // namespace lq
