/*
 * Works out property values from the state of the world at the time of asking; no values are
 * stored here. A read finds the object's class, goes to the reader for that class and comes back
 * as a value or as none, which becomes `unknownProperty`. Devices and aggregates share
 * `readAnyDevice` for what they have in common. A write goes through the same read first, is then
 * checked, and yields a function that makes the change and updates the world when it is run.
 */
#include "support/Simulator/SimulatedProperties.h"

#include <algorithm>

namespace lq {
namespace {

using Answer = std::optional<PropertyValue>;
using enum PropertySelector;

// Both the format and the starting channel of tap streams rest on this count, so the two stay in
// agreement.
constexpr std::uint32_t tapChannels = 2;

template <typename Value>
Answer ifPresent(const std::optional<Value>& value) {
    return value ? Answer(*value) : std::nullopt;
}

template <typename Objects>
void appendIDs(AudioObjectList& list, const Objects& objects) {
    for (const auto& entry : objects)
        list.push_back(entry.first);
}

// No device is still an answer: the property reads as `noAudioObject`, not as unknown.
AudioObjectID idOf(const SimulatedDevice* device) {
    return device ? device->id() : noAudioObject;
}

Answer readSystem(const SimulatedWorld& world, PropertyAddress address) {
    AudioObjectList list;
    switch (address.selector) {
    case devices:
        appendIDs(list, world.devices);
        appendIDs(list, world.aggregates);
        return list;
    case processes: appendIDs(list, world.processes); return list;
    case defaultOutputDevice: return idOf(world.defaultOutput);
    case defaultInputDevice: return idOf(world.defaultInput);
    case defaultSoundEffectsDevice: return idOf(world.defaultSoundEffects);
    case alertVolume: return ifPresent(world.alertVolume);
    default: return std::nullopt;
    }
}

StreamFormat formatOf(const SimulatedStream& stream) {
    const DeviceDescription& device = stream.device->description();
    // The claimed format replaces rate and channels as well, and only for output. Input streams of
    // the same device remain 32-bit floats.
    if (stream.scope == PropertyScope::output && device.outputFormat)
        return *device.outputFormat;
    return StreamFormat::float32(device.sampleRate,
                                 stream.tapPosition ? tapChannels : stream.device->channelCount(stream.scope));
}

Answer readStream(const SimulatedStream& stream, PropertyAddress address) {
    const DeviceDescription& device = stream.device->description();
    switch (address.selector) {
    case virtualFormat:
    case physicalFormat: return formatOf(stream);
    case startingChannel:
        // Channels count from 1, and taps follow the device's own inputs. With 2 input channels,
        // the tap at position 0 starts at 1 + 2 + 0 = 3 and the one at position 1 at 1 + 2 + 2 =
        // 5.
        return 1 + (stream.tapPosition ? device.inputChannels + *stream.tapPosition * tapChannels : 0);
    case terminalType:
        if (stream.tapPosition)
            return terminal::unknown;
        return stream.scope == PropertyScope::input ? device.inputTerminalType : terminal::speaker;
    default: return std::nullopt;
    }
}

/// What devices and aggregates have in common, given the streams of the direction asked for.
Answer readAnyDevice(const SimulatedWorld& world, const DeviceDescription& device, const AudioObjectList& streamIDs,
                     PropertyAddress address) {
    switch (address.selector) {
    case isAlive: return true;
    case nominalSampleRate: return device.sampleRate;
    case availableNominalSampleRates: return device.availableRates;
    case bufferFrameSize: return device.bufferFrameSize;
    case streams: return streamIDs;
    // One count per stream, in the order of `streamIDs`. A headset with 2 inputs and two taps in
    // its aggregate reads as 2, 2, 2 for input.
    case streamConfiguration: {
        ChannelCounts counts;
        for (const AudioObjectID stream : streamIDs)
            counts.push_back(formatOf(world.streams.at(stream)).channelsPerFrame);
        return counts;
    }
    // A device answers with the format of its first stream in that direction, and has no such
    // property without one.
    case virtualFormat: return streamIDs.empty() ? Answer() : formatOf(world.streams.at(streamIDs.front()));
    default: return std::nullopt;
    }
}

// An app that holds its stream open counts as use, a paused one does not. An aggregate counts for
// the device it is built on only while it runs.
bool isInUse(const SimulatedWorld& world, const SimulatedDevice& device) {
    const auto playsThere = [&](const auto& app) {
        return app.second->isSending() && app.second->outputDevice() == &device;
    };
    const auto runsThere = [&](const auto& aggregate) {
        return aggregate.second.isRunning() && aggregate.second.device == &device;
    };
    return std::ranges::any_of(world.processes, playsThere) || std::ranges::any_of(world.aggregates, runsThere);
}

Answer readDevice(const SimulatedWorld& world, const SimulatedDevice& device, PropertyAddress address) {
    const DeviceDescription& description = device.description();
    const bool isInput = address.scope == PropertyScope::input;
    // A description has volumes for both directions by default, so channels decide whether they
    // exist. The sample microphone has an `outputVolume` of 0.5 but 0 output channels, and so no
    // output volume.
    const bool hasChannels = device.channelCount(address.scope) > 0;
    switch (address.selector) {
    case name: return description.name;
    case deviceUID: return description.uid;
    case transportType: return description.transportType;
    case isRunningSomewhere: return isInUse(world, device);
    case dataSource: return hasChannels ? ifPresent(description.dataSource) : std::nullopt;
    case volumeScalar:
        return hasChannels ? ifPresent(isInput ? description.inputVolume : description.outputVolume) : std::nullopt;
    default: return readAnyDevice(world, description, world.streamsOf(device.id(), address.scope), address);
    }
}

Answer readAggregate(const SimulatedWorld& world, const SimulatedAggregate& aggregate, PropertyAddress address) {
    switch (address.selector) {
    case name: return aggregate.description.name;
    case deviceUID: return aggregate.description.uid;
    case transportType: return transport::aggregate;
    case isRunningSomewhere: return aggregate.isRunning();
    case tapList: return aggregate.description.tapUIDs;
    default: break;
    }
    AudioObjectList streamIDs;
    // Once the device is lost, only the streams of the aggregate itself remain. Otherwise the
    // device's streams must come first, since `startingChannel` numbers the taps after them. Rate
    // and buffer size come from the device's description in either case.
    if (!aggregate.hasLostDevice)
        streamIDs = world.streamsOf(aggregate.device->id(), address.scope);
    std::ranges::copy(world.streamsOf(aggregate.id, address.scope), std::back_inserter(streamIDs));
    return readAnyDevice(world, aggregate.device->description(), streamIDs, address);
}

Answer readProcess(const SimulatedApp& app, PropertyAddress address) {
    switch (address.selector) {
    case name: return app.description().name;
    case processID: return app.processID();
    case bundleID: return ifPresent(app.description().bundleID);
    case isRunningOutput: return app.isPlaying();
    // An app without an output device has an empty list, not an unknown property.
    case processDevices: return app.outputDevice() ? AudioObjectList{app.outputDevice()->id()} : AudioObjectList{};
    default: return std::nullopt;
    }
}

Answer readTap(const SimulatedTap& tap, PropertyAddress address) {
    switch (address.selector) {
    case name: return tap.description.name;
    case tapUID: return tap.uid;
    case tapDescription: return tap.description;
    default: return std::nullopt;
    }
}

// `kind` must come from `classOf` for this same object, because the lookups with `at` throw for an
// ID that is not in the map of its class.
Answer readObject(const SimulatedWorld& world, AudioObjectID object, AudioObjectClass kind, PropertyAddress address) {
    if (address.selector == objectClass)
        return kind;
    switch (kind) {
    case AudioObjectClass::system: return readSystem(world, address);
    case AudioObjectClass::device: return readDevice(world, *world.devices.at(object), address);
    case AudioObjectClass::stream: return readStream(world.streams.at(object), address);
    case AudioObjectClass::process: return readProcess(*world.processes.at(object), address);
    case AudioObjectClass::tap: return readTap(world.taps.at(object), address);
    case AudioObjectClass::aggregate: return readAggregate(world, world.aggregates.at(object), address);
    }
    return std::nullopt;
}

// `role` refers to the world's own pointer, so its address tells which default is being set. An
// aggregate's ID is not among `devices` and gives `badObject`.
AudioResult<PropertyChange> prepareDefault(SimulatedWorld& world, SimulatedDevice*& role, PropertyScope scope,
                                           const PropertyValue& value) {
    const auto found = world.devices.find(std::get<AudioObjectID>(value));
    if (found == world.devices.end())
        return AudioStatus::badObject;
    SimulatedDevice* device = found->second;
    // Without an alert volume, sound effects are tied to the default output, and that device is
    // the only one accepted for them.
    const bool followsOutput = &role == &world.defaultSoundEffects && !world.alertVolume;
    if (device->channelCount(scope) == 0 || (followsOutput && device != world.defaultOutput))
        return AudioStatus::illegalOperation;
    // The device is fixed now, while the role is assigned only when this runs. For sound effects
    // the choice goes to `chosenSoundEffects`, and `defaultSoundEffects`, which reads report, is
    // not written here.
    return PropertyChange([&world, &role, device] {
        (&role == &world.defaultSoundEffects ? world.chosenSoundEffects : role) = device;
        world.update();
    });
}

AudioResult<PropertyChange> prepareRate(SimulatedDevice& device, double rate) {
    const auto& available = device.description().availableRates;
    // With the default ranges of 44100, 48000 and 96000, a write of 88200 is refused.
    if (std::ranges::none_of(available, [rate](const SampleRateRange& range) { return range.contains(rate); }))
        return AudioStatus::illegalOperation;
    return PropertyChange([&device, rate] { device.setSampleRate(rate); });
}

// Needs no checks of its own: the caller has already read this volume, which proves that the
// control exists, and has checked the level.
PropertyChange prepareVolume(SimulatedDevice& device, PropertyScope scope, float level) {
    return [&device, scope, level] {
        device.change([&](DeviceDescription& description) {
            (scope == PropertyScope::input ? description.inputVolume : description.outputVolume) = level;
        });
    };
}

}  // namespace

AudioResult<PropertyValue> readSimulatedProperty(const SimulatedWorld& world, AudioObjectID object,
                                                 PropertyAddress address) {
    const auto kind = world.classOf(object);
    // This test comes first, so an object that is gone gives `badObject` even while the service is
    // stopped.
    if (!kind)
        return AudioStatus::badObject;
    if (!world.isServiceRunning)
        return AudioStatus::notRunning;
    if (Answer answer = readObject(world, object, *kind, address))
        return *std::move(answer);
    return AudioStatus::unknownProperty;
}

AudioResult<PropertyChange> prepareSimulatedWrite(SimulatedWorld& world, AudioObjectID object, PropertyAddress address,
                                                  const PropertyValue& value) {
    // What can't be read can't be written, and the write fails with the status of the read. This
    // also keeps the `at` for `volumeScalar` below from throwing, because no class but a device
    // answers that property.
    if (const auto current = readSimulatedProperty(world, object, address); !current)
        return current.status();
    // Written as a negation so that NaN, for which both comparisons are false, is refused too. 0
    // and 1 themselves are accepted.
    if (const float* level = std::get_if<float>(&value); level && !(*level >= 0 && *level <= 1))
        return AudioStatus::illegalOperation;

    switch (address.selector) {
    case defaultOutputDevice: return prepareDefault(world, world.defaultOutput, PropertyScope::output, value);
    case defaultInputDevice: return prepareDefault(world, world.defaultInput, PropertyScope::input, value);
    case defaultSoundEffectsDevice:
        return prepareDefault(world, world.defaultSoundEffects, PropertyScope::output, value);
    case alertVolume:
        // The read above has shown that an alert volume exists, so a write can change it but never
        // bring one into being.
        return PropertyChange([&world, level = std::get<float>(value)] {
            world.alertVolume = level;
            world.update();
        });
    case volumeScalar: return prepareVolume(*world.devices.at(object), address.scope, std::get<float>(value));
    case nominalSampleRate:
        // An aggregate passes the read, as it reports its device's rate, but its own rate can't be
        // set.
        if (!world.devices.contains(object))
            return AudioStatus::illegalOperation;
        return prepareRate(*world.devices.at(object), std::get<double>(value));
    // Properties that can be read but not set end here, such as a name or a UID.
    default: return AudioStatus::illegalOperation;
    }
}

}  // namespace lq
