#pragma once

#include "CaptureCore/Routes/RoutePipeline.h"
#include "Lumaquintrel/Audio/Mixer/AppNames.h"
#include "Lumaquintrel/Audio/Mixer/AppRouteDestination.h"

#include <map>
#include <memory>

namespace lq {

/// The apps that play on an output of their own. A route that fails ends, so that its app is heard on the default
/// output rather than nowhere.
class AppRoutes {
public:
    /// How long the system is given after a rebuild before the routes come back.
    static constexpr Duration settleBeat = 1s;

    /// `onChange` is told when a route began or ended, and must then call `setGain` for each that there is.
    AppRoutes(Scheduler& scheduler, AudioSystem& audio, CapturePipeline& pipeline, AppNames& names,
              std::function<void()> onChange)
        : scheduler_(scheduler), audio_(audio), pipeline_(pipeline), names_(names), onChange_(std::move(onChange)) {}

    [[nodiscard]] const std::map<std::string, AppRouteDestination>& destinations() const { return destinations_; }
    [[nodiscard]] bool contains(const std::string& key) const { return destinations_.contains(key); }
    /// Why the last route ended, unless the user ended it.
    [[nodiscard]] const std::optional<std::string>& message() const { return message_; }

    /// It waits for an app that is not running.
    void begin(const std::string& key, const AppRouteDestination& destination);
    void end(std::string key, std::optional<std::string> message = std::nullopt);
    void setGain(const std::string& key, float gain);

    /// Stops every route until `reviveAfterSettleBeat`, but keeps the choices.
    void pause();
    void releaseAll();
    void reviveAfterSettleBeat();

    void endRoutesTo(const std::string& deviceUID);
    void endEvictedRoutes();
    /// Builds, rebuilds or stops each route for the processes that its app has now.
    void followProcesses();
    /// Once a second.
    void check();

private:
    struct Route {
        float gain = 1;
        AudioObjectList processes;
        std::unique_ptr<RoutePipeline> pipeline;  ///< Null while it is paused or its app is not running.
    };

    void followProcessesOf(const std::string& key);
    void stop(Route& route);
    void endAfterFailure(const std::string& key, std::string_view detail);
    [[nodiscard]] std::vector<std::string> keys() const;

    Scheduler& scheduler_;
    AudioSystem& audio_;
    CapturePipeline& pipeline_;
    AppNames& names_;
    std::function<void()> onChange_;

    std::map<std::string, AppRouteDestination> destinations_;
    std::map<std::string, Route> routes_;  ///< With the same keys.
    std::vector<std::unique_ptr<RoutePipeline>> brokenRoutes_;
    std::optional<std::string> message_;
    bool isPaused_ = false;
    Timer revival_;
};

}  // namespace lq
