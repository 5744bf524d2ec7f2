/*
 * Runs the life of a route: starts it with retries, rebuilds it over other processes, and stops it
 * on request or after a loss. An attempt builds the path, waits for a first callback and then
 * registers the loss watch, and a failed attempt is torn down before another begins. Leftovers in
 * the ledger block further attempts until a repeated teardown has cleared them.
 */
#include "CaptureCore/Routes/RoutePipeline.h"

#include "CaptureCore/Pipeline/PipelineLog.h"
#include "CaptureCore/Routes/RouteAggregateUID.h"
#include "CaptureCore/Routes/RouteLossWatch.h"
#include "CaptureCore/Routes/RoutePath.h"
#include "Platform/Runtime/MainThread.h"

#include <algorithm>
#include <array>

namespace lq {
namespace {

/// An output that has only just appeared may refuse the first attempts.
constexpr std::array retryDelays{150ms, 100ms, 100ms, 125ms, 125ms};
/// No attempt begins later than this after the first.
constexpr auto startBudget = 8s;

constexpr auto firstCallbackTimeout = 2s;
constexpr auto firstCallbackPollInterval = 2ms;

/// Not-a-number becomes 0.
float clampedGain(float gain) {
    // The comparison is false for not-a-number, which therefore takes the same way as a negative
    // gain. So 1.5 gives 1, and -0.2 gives 0.
    return gain >= 0 ? std::min(gain, 1.0F) : 0;
}

void checkThread(const Scheduler& scheduler) {
    requireMainThread(scheduler, pipelineLog, "a route");
}

}  // namespace

RoutePipeline::RoutePipeline(Scheduler& scheduler, AudioSystem& audio, std::string outputUID, std::string outputName,
                             std::string appKey)
    : destinationUID(std::move(outputUID)), destinationName(std::move(outputName)), groupKey(std::move(appKey)),
      scheduler_(scheduler), path_(std::make_unique<RoutePath>(audio, RouteDestination{destinationUID, destinationName},
                                                               routeAggregateUID(destinationUID, groupKey))),
      lossWatch_(std::make_unique<RouteLossWatch>(audio, RouteDestination{destinationUID, destinationName},
                                                  [this] { endAfterLoss(); })) {}

RoutePipeline::~RoutePipeline() {
    stop();
}

void RoutePipeline::start(const AudioObjectList& processObjects, float gain) {
    if (isRunning_)
        return;
    // Checks the thread as well, and sets the gain that every attempt below builds with.
    setGain(gain);
    if (processObjects.empty()) {
        throw RoutePipelineError(RouteStage::processTap,
                                 "no process objects were handed in; an include tap over nothing captures nothing");
    }
    // Gives the leftovers of an earlier teardown one more try before refusing to start.
    if (hasIncompleteTeardown())
        teardown();
    if (hasIncompleteTeardown()) {
        throw RoutePipelineError(RouteStage::teardown,
                                 "route cannot start after an incomplete teardown: " + teardownLedger().summary());
    }
    runStartAttempts(processObjects);
}

void RoutePipeline::update(const AudioObjectList& processObjects) {
    if (!isRunning_)
        throw RoutePipelineError(RouteStage::ioProc, "route is not running; use start(processObjects:gain:)");
    if (processObjects.empty()) {
        throw RoutePipelineError(RouteStage::processTap,
                                 "no process objects were handed in; stop() the route instead of emptying it");
    }
    // The route counts as stopped from here on, so an error thrown now or by the attempts leaves
    // it stopped.
    if (const auto error = teardown()) {
        lastError_ = error;
        throw *error;
    }
    runStartAttempts(processObjects);
}

void RoutePipeline::setGain(float gain) {
    checkThread(scheduler_);
    targetGain_ = clampedGain(gain);
    // Without an IOProc this reaches nothing, and the stored target serves as the starting gain of
    // the next build.
    path_->publishGain(targetGain_);
}

void RoutePipeline::stop() {
    if (const auto error = teardown())
        lastError_ = error;
}

RouteSnapshot RoutePipeline::snapshot() const {
    RouteSnapshot snapshot = path_->counts();
    snapshot.isRunning = isRunning_;
    if (lastError_)
        snapshot.lastError = lastError_->detail;
    return snapshot;
}

const RouteTeardownLedger& RoutePipeline::teardownLedger() const {
    return path_->ledger();
}

// Five delays allow at most six attempts. When each one waits out its 2 s for a callback, they
// begin at about 0, 2.15, 4.25 and 6.35 s, and the fourth ends past the budget of 8 s.
void RoutePipeline::runStartAttempts(const AudioObjectList& processObjects) {
    const Instant began = scheduler_.now();
    for (std::size_t retry = 0;; ++retry) {
        const auto failure = attemptStart(processObjects);
        // Assigned on success too, which clears the error of an earlier attempt.
        lastError_ = failure;
        if (!failure) {
            isRunning_ = true;
            return;
        }
        stop();
        // The error is the attempt's own, or the teardown's if stopping met one. Nothing more is
        // built on top of leftovers.
        if (hasIncompleteTeardown())
            throw *lastError_;
        // A format mismatch is taken as lasting, so it is thrown without a retry.
        const bool isHopeless = failure->stage == RouteStage::streamFormat;
        if (isHopeless || retry == retryDelays.size() || scheduler_.now() - began >= startBudget)
            throw *failure;
        scheduler_.blockFor(retryDelays[retry]);
    }
}

std::optional<RoutePipelineError> RoutePipeline::attemptStart(const AudioObjectList& processObjects) {
    try {
        path_->buildRoute(processObjects, targetGain_);
        verifyFirstCallback();
        // Comes last but still within the attempt, so a failed registration has the path torn down
        // as well.
        lossWatch_->registerRouteLostListener();
        return std::nullopt;
    } catch (const RoutePipelineError& error) {
        return error;
    } catch (const std::exception& error) {
        // Other exceptions become a failure value too, so that the retry loop tears down after
        // them.
        return RoutePipelineError(RouteStage::ioProc, error.what());
    }
}

void RoutePipeline::verifyFirstCallback() {
    const Instant deadline = scheduler_.now() + firstCallbackTimeout;
    while (path_->counts().callbackCount == 0) {
        if (scheduler_.now() >= deadline) {
            throw RoutePipelineError(
                RouteStage::ioProc,
                fmt::format("route IOProc produced no callbacks within {} s (the spike's built-but-dead signature)",
                            firstCallbackTimeout.count()));
        }
        scheduler_.blockFor(firstCallbackPollInterval);
    }
}

std::optional<RoutePipelineError> RoutePipeline::teardown() {
    checkThread(scheduler_);
    // The listeners go first, so that no loss is reported while the path is being taken down.
    const auto listenerError = lossWatch_->removeRouteLostListener();
    const auto pathError = path_->teardown();
    isRunning_ = false;
    // Both steps have run by now. A listener error hides one from the path, but the ledger still
    // shows what the path left behind.
    return listenerError ? listenerError : pathError;
}

void RoutePipeline::endAfterLoss() {
    // Comes before the handler, which thus finds a stopped route that it can start again. No
    // member is touched after the handler, since the route may be gone by then.
    stop();
    if (const auto handler = onRouteLost)  // A copy: it may destroy the route.
        handler();
}

}  // namespace lq
