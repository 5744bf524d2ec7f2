/*
 * Chooses which adjusted apps get a bus of their own, has `MixerTopology` build them beside bus 0,
 * and remembers the outcome to judge later whether it is out of date. A build reads the audio
 * processes, sets aside those that play on another output, and matches the requested apps with the
 * rest. The result reaches the mixer through `unavailableKeys`, while `bindings_` holds the taps
 * until they are destroyed or surrendered.
 */
#include "CaptureCore/Pipeline/Path/PathBuses.h"

#include "CaptureCore/Mixer/MixerTopology.h"
#include "CaptureCore/Pipeline/PipelineLog.h"

#include <fmt/format.h>

namespace lq {

namespace {

using MixerProcessResolution::ProcessGroup;

bool contains(const auto& items, const auto& item) {
    return std::ranges::find(items, item) != items.end();
}

/// On a device that is made of other devices, or may be, nobody can tell whether a process plays elsewhere.
AudioObjectID mainOutputOf(AudioSystem& audio, AudioObjectID device) {
    // An unreadable type becomes 0 and is treated like a device that may be made of others.
    const std::uint32_t type = audio.get(device, property::transportType).valueOr(0);
    return type == 0 || type == transport::aggregate || type == transport::autoAggregate ? noAudioObject : device;
}

// With apps a, b and c requested, b unresolved and c dropped, the answer is b and c. When only the
// global bus was built, it is all three.
std::set<std::string> keysWithoutBus(const AppBusResolution& resolution, const MixerTopologyDegradation& degradation) {
    const auto& keys = std::holds_alternative<TopologyDegradation::GlobalOnly>(degradation) ? resolution.requestedKeys
                                                                                            : resolution.unresolvedKeys;
    std::set<std::string> unavailable(keys.begin(), keys.end());
    if (const auto* dropped = std::get_if<TopologyDegradation::DroppedBuses>(&degradation))
        unavailable.insert(dropped->keys.begin(), dropped->keys.end());
    return unavailable;
}

}  // namespace

PathBuses::PathBuses(AudioSystem& audio, PathObjects& objects, MixerControlState& mixerState)
    : audio_(audio), objects_(objects), mixerState_(mixerState), processIdentity_(audio) {}

MixerTopologyOutcome PathBuses::buildMixerBuses(const OutputDevice& output) {
    // Must come before `buildWithFallback`, which makes its objects through `objects_`.
    objects_.setMainSubDevice(output.uid);
    processIdentity_.clearBundleIdentifierCache();
    const auto processes =
        readAudioProcesses(audio_, {.includeOutputDevices = true, .alsoReadDevicesOf = ownOutput_.asks()});
    const OwnOutputState::OwnProcess own{ownProcessObject(audio_), audio_.host().processID};
    const AudioObjectList leftAlone = ownOutput_.leftAlone(processes, mainOutputOf(audio_, output.id), own);
    lastResolution_ = resolveAppBuses(processes, leftAlone);

    // Asked before this attempt is recorded below, so it reflects earlier builds on this output
    // with the same requested apps.
    const bool latched = isLatched(output.uid);
    MixerTopologyOutcome outcome =
        MixerTopology::buildWithFallback(own.object, lastResolution_.buses, leftAlone, latched, objects_);
    bindings_ = outcome.buses;
    builtAppBuses_ = appBusesWithBindings(lastResolution_.buses, bindings_);
    mixerState_.unavailableKeys = keysWithoutBus(lastResolution_, outcome.degradation);
    tapConfigurationDetail_ =
        fmt::format("{}, leftOnOwnOutput={}", objects_.systemTapFlags(), outcome.leftAloneObjects.size());

    // Notes what was really left alone, not what was planned: the build can fall back to leaving
    // out nobody, and `captureVisibleProcesses` relies on this set.
    ownOutput_.noteBuilt(outcome.leftAloneObjects);
    // Processes were to be left alone, but bus 0 came about only without that exclusion.
    if (!leftAlone.empty() && outcome.leftAloneObjects.empty()) {
        ownOutput_.suppress();
        pipelineLog.error("own output: bus 0 could not be created with the left-alone processes; built without them");
    }
    if (!lastResolution_.requestedKeys.empty() && !latched) {
        // Dropped buses still count as success; only a build that ended with the global bus alone
        // is recorded as failed.
        const bool succeeded = !std::holds_alternative<TopologyDegradation::GlobalOnly>(outcome.degradation);
        latch_.record(output.uid, lastResolution_.requestedKeys, succeeded);
    }
    return outcome;
}

// Splits the processes first, so that app buses are made only from those that play on this output.
// Requested apps then end up in `buses` or `unresolvedKeys`, and those past the bus ceiling in
// `evictedKeys`.
AppBusResolution PathBuses::resolveAppBuses(std::span<const MixerAudioProcess> processes,
                                            const AudioObjectList& leftAlone) const {
    std::vector<MixerAudioProcess> tapped;
    std::vector<MixerAudioProcess> onOwnOutput;
    for (const MixerAudioProcess& process : processes)
        (contains(leftAlone, process.objectID) ? onOwnOutput : tapped).push_back(process);

    // The keys come most recently adjusted first, so the apps adjusted longest ago are the ones
    // that lose their bus.
    auto [requested, evicted] = splitAtBusCeiling(mixerState_.adjustedKeysByRecency());
    const auto tappedApps = processIdentity_.appGroups(tapped);
    auto [buses, unresolved] = MixerProcessResolution::appBuses(requested, tappedApps);
    AppBusResolution resolution{.buses = std::move(buses),
                                .requestedKeys = std::move(requested),
                                .evictedKeys = std::move(evicted),
                                .unresolvedKeys = std::move(unresolved)};
    for (const ProcessGroup& app : tappedApps) {
        if (contains(resolution.requestedKeys, app.key))
            resolution.groupingSources[app.key] = app.source;
    }
    if (onOwnOutput.empty())
        return resolution;

    std::set<std::string> keysOnOwnOutput;
    for (const ProcessGroup& app : processIdentity_.appGroups(onOwnOutput))
        keysOnOwnOutput.insert(app.key);
    // Picks from the unresolved keys only: an app that plays on both outputs can still have a bus
    // through its tapped processes, and is then not listed.
    std::ranges::copy_if(resolution.unresolvedKeys, std::back_inserter(resolution.onOwnOutputKeys),
                         [&](const std::string& key) { return keysOnOwnOutput.contains(key); });
    pipelineLog.info("own output: {} process(es) play on another output and are left alone: {}", onOwnOutput.size(),
                     fmt::to_string(fmt::join(keysOnOwnOutput, ",")));
    return resolution;
}

// Hands the taps over to the caller. `bindings_` is emptied at once, so that a later
// `destroyBuses` does not destroy them as well.
std::vector<QuarantinedTap> PathBuses::surrenderTaps() {
    std::vector<QuarantinedTap> taps;
    for (const MixerBusBinding& bus : std::exchange(bindings_, {}))
        taps.push_back({bus.tapID, bus.tapUID});
    return taps;
}

std::optional<CapturePipelineError> PathBuses::destroyBuses() {
    // Without buses nobody is left out any more, so every process becomes visible again.
    ownOutput_.noteBuilt({});
    auto [remaining, error] = MixerTopology::destroyBusTaps(audio_, bindings_);
    // Taps that could not be destroyed stay here for the next teardown.
    bindings_ = std::move(remaining);
    return error;
}

bool PathBuses::isLatched(const std::string& outputUID) const {
    return latch_.isLatched(outputUID, requestedKeys());
}

// Compares the apps of the last build with those visible now. No request or a latched one is never
// stale, so buses that are known to be out of reach do not ask for rebuild after rebuild.
bool PathBuses::areStale(const std::string& outputUID) const {
    const auto requested = requestedKeys();
    return !requested.empty() && !isLatched(outputUID) &&
           MixerProcessResolution::busesAreStale(requested, builtAppBuses_, captureVisibleApps());
}

std::vector<ProcessGroup> PathBuses::allApps() const {
    return processIdentity_.appGroups(readAudioProcesses(audio_));
}

// Reads the processes afresh and drops those that the last build left on their own output, as they
// do not pass through the path.
std::vector<MixerAudioProcess> PathBuses::captureVisibleProcesses() const {
    auto processes = readAudioProcesses(audio_);
    std::erase_if(processes,
                  [this](const MixerAudioProcess& process) { return ownOutput_.built().contains(process.objectID); });
    return processes;
}

std::vector<ProcessGroup> PathBuses::captureVisibleApps() const {
    return processIdentity_.appGroups(captureVisibleProcesses());
}

bool PathBuses::anotherAppIsPlaying() const {
    return std::ranges::any_of(captureVisibleApps(), &ProcessGroup::isRunningOutput);
}

// Uses the same split as the build. Evicted apps are therefore not missed when staleness is
// judged, and the latch is asked about the same keys that were recorded.
std::vector<std::string> PathBuses::requestedKeys() const {
    return splitAtBusCeiling(mixerState_.adjustedKeysByRecency()).requested;
}

}  // namespace lq
