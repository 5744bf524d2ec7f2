#pragma once

#include "CaptureCore/Routes/RoutePipelineError.h"
#include "CaptureCore/Routes/RouteSnapshot.h"
#include "CaptureCore/Routes/RouteTeardownLedger.h"
#include "Platform/Audio/AudioSystem.h"
#include "Platform/Runtime/Scheduler.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace lq {

class RouteLossWatch;
class RoutePath;

/// Plays one app on an output of its own, unequalized and at a gain, and mutes it on its usual output meanwhile. The
/// main path's taps still hear the app, so its gain there must be 0 for as long as the route runs.
///
/// Main thread. Operations that can fail throw `RoutePipelineError`.
class RoutePipeline {
public:
    /// `appKey` is the app's key in the mixer. The scheduler and the audio system must outlive the route.
    RoutePipeline(Scheduler& scheduler, AudioSystem& audio, std::string outputUID, std::string outputName,
                  std::string appKey);
    RoutePipeline(const RoutePipeline&) = delete;
    RoutePipeline& operator=(const RoutePipeline&) = delete;
    /// Stops the route.
    ~RoutePipeline();

    const std::string destinationUID;
    const std::string destinationName;
    const std::string groupKey;

    /// Called once, after the route has stopped itself because its destination went away or changed its format. It may
    /// restart or destroy the route.
    std::function<void()> onRouteLost;

    /// Does nothing while the route runs. A failure leaves it stopped.
    ///
    /// It blocks until the first callback, which does not wait for the app to play. That takes a moment, or with all
    /// the retries on an output that is dead, up to ten seconds.
    void start(const AudioObjectList& processObjects, float gain);

    /// Rebuilds a running route over other processes, blocking as `start` does.
    void update(const AudioObjectList& processObjects);

    /// Ramps to `gain`, which is kept within 0...1.
    void setGain(float gain);

    /// A failure shows in the snapshot. While `hasIncompleteTeardown` holds, keep the route and stop it again later.
    void stop();

    [[nodiscard]] bool isRunning() const { return isRunning_; }
    [[nodiscard]] RouteSnapshot snapshot() const;
    [[nodiscard]] bool hasIncompleteTeardown() const { return teardownLedger().isIncomplete(); }
    [[nodiscard]] const RouteTeardownLedger& teardownLedger() const;

private:
    void runStartAttempts(const AudioObjectList& processObjects);
    [[nodiscard]] std::optional<RoutePipelineError> attemptStart(const AudioObjectList& processObjects);
    void verifyFirstCallback();
    /// Takes every step whatever fails, and answers the first problem.
    std::optional<RoutePipelineError> teardown();
    void endAfterLoss();

    Scheduler& scheduler_;
    const std::unique_ptr<RoutePath> path_;
    const std::unique_ptr<RouteLossWatch> lossWatch_;
    bool isRunning_ = false;
    float targetGain_ = 1;
    std::optional<RoutePipelineError> lastError_;
};

}  // namespace lq
