/*
 * Keeps the maps of live audio objects in step with the devices and apps that are known. `update`
 * settles devices first, then apps, then the default roles and last the IOProcs, because each step
 * reads what the earlier ones have set; only then does it send `updated`. Devices and apps live in
 * the deques and the maps merely point to them, while streams, taps and aggregates are owned by
 * their maps. An ID is in use as long as `classOf` finds it.
 */
#include "support/Simulator/SimulatedWorld.h"

#include <algorithm>

namespace lq {

void SimulatedWorld::update() {
    if (!isServiceRunning) {
        // `remove` erases the entry, so each round asks for `begin()` afresh instead of stepping
        // an iterator that has become invalid.
        while (!aggregates.empty())
            remove(aggregates.begin()->first);
        while (!taps.empty())
            remove(taps.begin()->first);
    }
    for (SimulatedDevice& device : knownDevices)
        updateDevice(device);
    for (SimulatedApp& app : knownApps)
        updateApp(app);

    elect(defaultOutput, PropertyScope::output);
    elect(defaultInput, PropertyScope::input);
    const bool isChosenThere = chosenSoundEffects && chosenSoundEffects->isPluggedIn_;
    // The choice itself stays stored, so sound effects return to that device once it is plugged in
    // again.
    defaultSoundEffects = alertVolume && isChosenThere ? chosenSoundEffects : defaultOutput;

    // This comes after the election because `hears` compares an app's device with the default
    // output.
    for (auto& [id, aggregate] : aggregates)
        updateIOProc(aggregate);
    updated();
}

AudioObjectID SimulatedWorld::newObjectID() {
    // With reuse the search starts at the bottom and finds the lowest free ID. If system + 1 and
    // system + 3 are alive, it gives system + 2, and otherwise system + 4 or higher. The ID is not
    // reserved: until the caller enters it in a map, a reusing world gives the same one again.
    AudioObjectID id = reusesObjectIDs ? systemAudioObject : lastObjectID_ + 1;
    while (classOf(id))
        ++id;
    lastObjectID_ = std::max(lastObjectID_, id);
    return id;
}

std::optional<AudioObjectClass> SimulatedWorld::classOf(AudioObjectID object) const {
    if (object == systemAudioObject)
        return AudioObjectClass::system;
    if (devices.contains(object))
        return AudioObjectClass::device;
    if (processes.contains(object))
        return AudioObjectClass::process;
    if (streams.contains(object))
        return AudioObjectClass::stream;
    if (taps.contains(object))
        return AudioObjectClass::tap;
    if (aggregates.contains(object))
        return AudioObjectClass::aggregate;
    return std::nullopt;
}

void SimulatedWorld::remove(AudioObjectID object) {
    // Streams are found by their owner's ID and go first, so their `removed` signals precede the
    // owner's. A stream owns no streams, which ends the recursion.
    removeStreams(streamsOf(object, PropertyScope::input));
    removeStreams(streamsOf(object, PropertyScope::output));
    if (const auto device = devices.extract(object)) {
        device.mapped()->id_ = noAudioObject;
        // A loss sticks: `updateDevice` gives a returning device a new ID but leaves this flag
        // set, so the aggregate does not run again by itself.
        for (auto& [id, aggregate] : aggregates)
            aggregate.hasLostDevice |= aggregate.device == device.mapped();
    }
    if (const auto process = processes.extract(object))
        process.mapped()->id_ = noAudioObject;
    streams.erase(object);
    taps.erase(object);
    aggregates.erase(object);
    // By now `classOf` no longer finds the ID. The signal goes out even if no map held it.
    removed(object);
}

SimulatedDevice* SimulatedWorld::deviceWithUID(const std::string& uid) {
    const auto found = std::ranges::find_if(devices, [&](const auto& entry) { return entry.second->uid() == uid; });
    return found == devices.end() ? nullptr : found->second;
}

const SimulatedTap* SimulatedWorld::tapWithUID(const std::string& uid) const {
    const auto found = std::ranges::find_if(taps, [&](const auto& entry) { return entry.second.uid == uid; });
    return found == taps.end() ? nullptr : &found->second;
}

bool SimulatedWorld::hears(const SimulatedTap& tap, const SimulatedApp& app) const {
    const bool playsElsewhere = app.outputDevice() != defaultOutput;
    return tap.description.hears(app.id()) && !(tap.description.isExclusive && playsElsewhere);
}

// The list is a copy, so `removeStreams` can erase from the map while walking it.
AudioObjectList SimulatedWorld::streamsOf(AudioObjectID owner, PropertyScope scope) const {
    // An owner's streams are made in one go, so their IDs rise in stream order.
    AudioObjectList ids;
    for (const auto& [id, stream] : streams) {
        if (stream.owner == owner && stream.scope == scope)
            ids.push_back(id);
    }
    return ids;
}

void SimulatedWorld::updateDevice(SimulatedDevice& device) {
    if (!isServiceRunning || !device.isPluggedIn_) {
        if (device.id_ != noAudioObject)
            remove(device.id_);
        return;
    }
    if (device.id_ == noAudioObject) {
        // The device enters the map before its streams ask for IDs; with reuse they would
        // otherwise be given the device's own.
        device.id_ = newObjectID();
        devices[device.id_] = &device;
    }
    for (const PropertyScope scope : {PropertyScope::output, PropertyScope::input}) {
        const AudioObjectList existing = streamsOf(device.id_, scope);
        if (device.channelCount(scope) == 0)
            removeStreams(existing);
        else if (existing.empty())
            streams.emplace(newObjectID(), SimulatedStream{.owner = device.id_, .device = &device, .scope = scope});
    }
}

void SimulatedWorld::updateApp(SimulatedApp& app) {
    const bool isConnected = isServiceRunning && !app.hasQuit_;
    if (isConnected && app.id_ == noAudioObject) {
        app.id_ = newObjectID();
        processes[app.id_] = &app;
    } else if (!isConnected && app.id_ != noAudioObject) {
        remove(app.id_);
    }
}

void SimulatedWorld::updateIOProc(SimulatedAggregate& aggregate) const {
    if (!aggregate.proc)
        return;
    const bool isFed = std::ranges::any_of(aggregate.description.tapUIDs, [this](const std::string& uid) {
        const SimulatedTap* tap = tapWithUID(uid);
        return tap != nullptr && std::ranges::any_of(processes, [&](const auto& process) {
                   return process.second->isSending() && hears(*tap, *process.second);
               });
    });
    SimulatedIOProc& proc = *aggregate.proc;
    // Read before `isAwake` is overwritten. When the last tapped app falls silent, an
    // auto-starting proc sleeps unless it was awake and idle aggregates are kept running.
    const bool staysAwake = proc.isAwake && keepsIdleAggregatesRunning;
    proc.isAwake = proc.isStarted && (isFed || staysAwake || !aggregate.description.tapAutoStart);
}

void SimulatedWorld::elect(SimulatedDevice*& role, PropertyScope scope) {
    const auto qualifies = [scope](const SimulatedDevice& device) {
        return device.isPluggedIn_ && device.channelCount(scope) > 0;
    };
    // A holder that still qualifies keeps its role, even if an earlier device in the list has come
    // back.
    if (role && qualifies(*role))
        return;
    const auto first = std::ranges::find_if(knownDevices, qualifies);
    role = first == knownDevices.end() ? nullptr : &*first;
}

void SimulatedWorld::removeStreams(const AudioObjectList& ids) {
    for (const AudioObjectID id : ids)
        remove(id);
}

}  // namespace lq
