/*
 * Holds the taps surrendered by the old path and polls the new one until a reason to let go
 * appears. begin() collects the taps and starts the poll, check() picks the reason, and end()
 * destroys the taps, while endForSleep() hands them on alive. The start time doubles as the sign
 * that a hold is active, and finish() clears it, so one hold is logged as ended once.
 */
#include "CaptureCore/Recovery/Holds/RebuildHold.h"

#include "CaptureCore/Pipeline/PipelineLog.h"
#include "CaptureCore/Recovery/Holds/HoldPolling.h"

namespace lq {

namespace {

constexpr Duration longestHold = 2s;
constexpr Duration quietPathLimit = 100ms;

std::string_view rawValue(RebuildHoldEnd end) {
    switch (end) {
    case RebuildHoldEnd::firstCallback: return "firstCallback";
    case RebuildHoldEnd::newPathQuiet: return "newPathQuiet";
    case RebuildHoldEnd::deadline: return "deadline";
    case RebuildHoldEnd::stop: return "stop";
    case RebuildHoldEnd::park: return "park";
    case RebuildHoldEnd::terminalFailure: return "terminalFailure";
    case RebuildHoldEnd::release: return "release";
    case RebuildHoldEnd::serviceRestart: return "serviceRestart";
    case RebuildHoldEnd::settle: return "settle";
    case RebuildHoldEnd::otherRebuild: return "otherRebuild";
    case RebuildHoldEnd::sleep: return "sleep";
    case RebuildHoldEnd::notFollowing: return "notFollowing";
    }
    return {};
}

}  // namespace

RebuildHold::RebuildHold(Scheduler& scheduler, const PipelineMode& mode, AudioPath& path)
    : scheduler_(scheduler), mode_(mode), path_(path), taps_(path.objects()) {}

void RebuildHold::begin(CaptureRebuildReason reason) {
    taps_.add(path_.buses().surrenderTaps());
    // Reset even when a hold is already active, because the quiet time has to be measured on the
    // path that comes next.
    runningSince_.reset();
    // Further rebuilds add their taps to the same hold, but cannot push its 2 s deadline back.
    if (startedAt_)
        return;
    startedAt_ = scheduler_.uptime();
    poll_ = scheduler_.spawn(pollHold(scheduler_, [this] { check(); }));
    pipelineLog.notice("rebuild hold: began reason={} heldTaps={}", rawValue(reason), taps_.count());
}

void RebuildHold::end(RebuildHoldEnd why) {
    // Counted before the release, which empties the list and would leave the log line with zero.
    const std::size_t tapCount = taps_.count();
    taps_.release();
    finish(why, tapCount);
}

std::vector<QuarantinedTap> RebuildHold::endForSleep() {
    finish(RebuildHoldEnd::sleep, taps_.count());
    return taps_.take();
}

void RebuildHold::check() {
    const SuspendingInstant now = scheduler_.uptime();
    // A path that stops loses its quiet time, so the 100 ms have to pass in one unbroken run.
    if (!path_.isRunning())
        runningSince_.reset();
    else if (!runningSince_)
        runningSince_ = now;

    // The first match gives the reason. A path first seen running at 1950 ms would count as quiet
    // at 2050 ms, so the deadline at 2000 ms ends the hold first. The start time is set here,
    // since the poll is cancelled when the hold finishes.
    if (!mode_.followsDefaultOutput)
        end(RebuildHoldEnd::notFollowing);
    else if (path_.isRunning() && path_.renderer().callbackCount() > 0)
        end(RebuildHoldEnd::firstCallback);
    else if (runningSince_ && now >= *runningSince_ + quietPathLimit)
        end(RebuildHoldEnd::newPathQuiet);
    else if (now >= *startedAt_ + longestHold)
        end(RebuildHoldEnd::deadline);
}

void RebuildHold::finish(RebuildHoldEnd why, std::size_t tapCount) {
    const auto startedAt = std::exchange(startedAt_, std::nullopt);
    if (!startedAt)
        return;
    poll_.cancel();
    pipelineLog.notice("rebuild hold: ended reason={} ms={} heldTaps={}", rawValue(why),
                       wholeMilliseconds(scheduler_.uptime() - *startedAt), tapCount);
}

}  // namespace lq
