#include "Lumaquintrel/Audio/Mixer/AppRoutes.h"

#include <fmt/core.h>

#include <algorithm>

namespace lq {

void AppRoutes::begin(const std::string& key, const AppRouteDestination& destination) {
    stop(routes_[key]);
    destinations_[key] = destination;
    message_.reset();
    onChange_();
    followProcesses();
}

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
    if (route.pipeline)
        route.pipeline->setGain(gain);
}

void AppRoutes::pause() {
    isPaused_ = !routes_.empty();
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
    for (const auto& [key, destination] : std::map(destinations_)) {
        if (destination.deviceUID == deviceUID)
            end(key);
    }
}

void AppRoutes::endEvictedRoutes() {
    for (const std::string& key : pipeline_.lastEvictedAppKeys()) {
        if (contains(key))
            endAfterFailure(key, "the mixer is full");
    }
}

void AppRoutes::followProcesses() {
    if (routes_.empty() || isPaused_ || !pipeline_.isRunning() || pipeline_.isRebuildPending())
        return;
    const std::vector<PolledMixerApp> apps = pipeline_.pollMixerApps();
    for (const std::string& key : keys()) {
        try {
            followProcessesOf(key, std::ranges::count(apps, PolledMixerApp{key, true}) > 0);
        } catch (const RoutePipelineError& error) {
            endAfterFailure(key, error.what());
        }
    }
}

void AppRoutes::followProcessesOf(const std::string& key, bool isPlaying) {
    Route& route = routes_.at(key);
    const AudioObjectList processes = pipeline_.processObjects(key);
    if (route.pipeline && processes == route.processes)
        return;
    // A build waits for the first sound, and would hold the main thread in vain for a silent app.
    if (!isPlaying) {
        stop(route);
        return;
    }

    route.processes = processes;
    if (route.pipeline) {
        route.pipeline->update(processes);
        return;
    }
    const AppRouteDestination& destination = destinations_.at(key);
    route.pipeline =
        std::make_unique<RoutePipeline>(scheduler_, audio_, destination.deviceUID, destination.deviceName, key);
    route.pipeline->onRouteLost = [this, key] { endAfterLoss(std::string(key)); };
    route.pipeline->start(processes, route.gain);
}

void AppRoutes::check() {
    std::erase_if(brokenRoutes_, [](const auto& broken) {
        broken->stop();
        return !broken->hasIncompleteTeardown();
    });

    for (const std::string& key : keys()) {
        const RoutePipeline* running = routes_.at(key).pipeline.get();
        if (!running)
            continue;
        const RouteSnapshot snapshot = running->snapshot();
        if (snapshot.lastError)
            endAfterFailure(key, *snapshot.lastError);
        else if (!snapshot.isRunning)
            endAfterLoss(key);
    }
    followProcesses();
}

void AppRoutes::stop(Route& route) {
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

void AppRoutes::endAfterLoss(const std::string& key) {
    end(key, fmt::format("{} went away or changed, so {} is back on the default output.",
                         destinations_.at(key).deviceName, names_.describe(key).displayName));
}

std::vector<std::string> AppRoutes::keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, route] : routes_)
        keys.push_back(key);
    return keys;
}

}  // namespace lq
