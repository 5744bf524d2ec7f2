/*
 * Keeps a pipeline for each app that plays on an output of its own, and rebuilds, updates or ends
 * it as processes, devices and errors change. destinations_ holds what was chosen and routes_ what
 * runs for it; begin and end change both, so that their keys stay the same. Pipelines are built in
 * followProcessesOf alone, which followProcesses reaches only when nothing is paused and the
 * capture pipeline runs with no rebuild pending. check first drops what has failed or stopped,
 * then calls followProcesses to bring back what it can. Teardown goes through stop, which hands a
 * pipeline that did not come down fully to brokenRoutes_.
 */
#include "Lumaquintrel/Audio/Mixer/AppRoutes.h"

#include "CaptureCore/Devices/SystemDevices.h"

#include <fmt/core.h>

#include <algorithm>

namespace lq {

namespace {

bool isPresent(AudioSystem& audio, const AppRouteDestination& destination) {
    return std::ranges::count(SystemDevices::devicesInSystemOrder(audio, SystemDeviceRole::output),
                              destination.deviceUID, &CaptureOutputDevice::uid) > 0;
}

}  // namespace

void AppRoutes::begin(const std::string& key, const AppRouteDestination& destination) {
    // A new key gets a route with gain 1 here. A known key keeps its gain but loses its pipeline,
    // which was built for the earlier destination.
    stop(routes_[key]);
    destinations_[key] = destination;
    message_.reset();
    // This comes before followProcesses, so that the setGain calls it leads to are in place when
    // the pipeline starts. setGain ignores a key without a destination, so that is stored earlier
    // still.
    onChange_();
    followProcesses();
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy, as the key may name an element that this erases
void AppRoutes::end(std::string key, std::optional<std::string> message) {
    if (!contains(key))
        return;
    stop(routes_.at(key));
    routes_.erase(key);
    destinations_.erase(key);
    message_ = std::move(message);
    onChange_();
}

void AppRoutes::setGain(const std::string& key, float gain) {
    if (!contains(key))
        return;
    Route& route = routes_.at(key);
    route.gain = gain;
    // Without a pipeline the gain just waits in the route, and followProcessesOf passes it to
    // start.
    if (route.pipeline)
        route.pipeline->setGain(gain);
}

void AppRoutes::pause() {
    isPaused_ = !routes_.empty();
    // A revival still pending from an earlier pause would otherwise end this one too soon.
    revival_.cancel();
    for (auto& [key, route] : routes_)
        stop(route);
}

void AppRoutes::releaseAll() {
    for (const std::string& key : keys())
        end(key);
    isPaused_ = false;
}

void AppRoutes::reviveAfterSettleBeat() {
    if (!isPaused_)
        return;
    revival_ = scheduler_.after(settleBeat, [this] {
        isPaused_ = false;
        followProcesses();
    });
}

void AppRoutes::endRoutesTo(const std::string& deviceUID) {
    // The loop walks a copy, because end erases from destinations_.
    for (const auto& [key, destination] : std::map(destinations_)) {
        if (destination.deviceUID == deviceUID)
            end(key);
    }
}

void AppRoutes::endEvictedRoutes() {
    for (const std::string& key : pipeline_.lastEvictedAppKeys()) {
        // An evicted app may have no route, and endAfterFailure looks its destination up with at,
        // which throws for an unknown key.
        if (contains(key))
            endAfterFailure(key, "the mixer is full");
    }
}

void AppRoutes::followProcesses() {
    if (routes_.empty() || isPaused_ || !pipeline_.isRunning() || pipeline_.isRebuildPending())
        return;
    for (const std::string& key : keys()) {
        // An error ends only the route it came from, and the loop goes on to the other apps.
        try {
            followProcessesOf(key);
        } catch (const std::exception& error) {
            endAfterFailure(key, error.what());
        }
    }
}

void AppRoutes::followProcessesOf(const std::string& key) {
    Route& route = routes_.at(key);
    const AudioObjectList processes = pipeline_.processObjects(key);
    // A route without a pipeline goes on even if its processes are the same, which is how a
    // stopped route gets built again.
    if (route.pipeline && processes == route.processes)
        return;
    if (processes.empty()) {
        stop(route);
        return;
    }

    const AppRouteDestination& destination = destinations_.at(key);
    if (!isPresent(audio_, destination)) {
        // end erases the elements that route and destination refer to, so neither may be used
        // after this call.
        end(key, fmt::format("{} is no longer available, so {} is back on the default output.", destination.deviceName,
                             names_.describe(key).displayName));
        return;
    }

    route.processes = processes;
    if (route.pipeline) {
        route.pipeline->update(processes);
        return;
    }
    route.pipeline =
        std::make_unique<RoutePipeline>(scheduler_, audio_, destination.deviceUID, destination.deviceName, key);
    // A new format or a restart of the sound server loses a route too. The next check finds out whether it can return.
    route.pipeline->onRouteLost = [this, &route] { stop(route); };
    // The pipeline is already in the route, so if start throws, followProcesses ends the route and
    // stop still takes the pipeline down.
    route.pipeline->start(processes, route.gain);
}

void AppRoutes::check() {
    // Each check tries the teardown again and lets go of a pipeline only once nothing is left of
    // it.
    std::erase_if(brokenRoutes_, [](const auto& broken) {
        broken->stop();
        return !broken->hasIncompleteTeardown();
    });

    for (const std::string& key : keys()) {
        Route& route = routes_.at(key);
        if (!route.pipeline)
            continue;
        const RouteSnapshot snapshot = route.pipeline->snapshot();
        if (snapshot.lastError)
            endAfterFailure(key, *snapshot.lastError);
        else if (!snapshot.isRunning)
            stop(route);
    }
    followProcesses();
}

void AppRoutes::stop(Route& route) {
    // The route is empty before the pipeline is told to stop, so a second stop of the same route
    // returns at once.
    std::unique_ptr<RoutePipeline> stopped = std::move(route.pipeline);
    if (!stopped)
        return;
    stopped->stop();
    if (stopped->hasIncompleteTeardown())
        brokenRoutes_.push_back(std::move(stopped));
}

void AppRoutes::endAfterFailure(const std::string& key, std::string_view detail) {
    end(key, fmt::format("{} could not play on {}, so it is back on the default output: {}.",
                         names_.describe(key).displayName, destinations_.at(key).deviceName, detail));
}

std::vector<std::string> AppRoutes::keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, route] : routes_)
        keys.push_back(key);
    return keys;
}

}  // namespace lq
