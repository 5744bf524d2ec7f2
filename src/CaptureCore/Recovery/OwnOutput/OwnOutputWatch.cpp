/*
 * Decides between builds whether the set of processes left on their own output still fits, and
 * asks the rebuild scheduler for a new path if not. Device changes arrive as events and are stored
 * as asks in the state shared with the path's buses; the once-a-second tick takes up what the
 * events could not settle. `watchNewPath` has to follow each build, since it arms or disarms the
 * start guard for that path.
 */
#include "CaptureCore/Recovery/OwnOutput/OwnOutputWatch.h"

#include "CaptureCore/Pipeline/PipelineLog.h"

namespace lq {

namespace {

// An output device is enough, even if the process is not running output yet. This is only a hint
// to look early; the look itself asks for running output.
bool mayPlay(const MixerAudioProcess& process) {
    return process.isRunningOutput ||
           std::ranges::any_of(process.outputDevices, [](AudioObjectID device) { return device != noAudioObject; });
}

}  // namespace

OwnOutputWatch::OwnOutputWatch(const Scheduler& scheduler, AudioSystem& audio, const PipelineMode& mode,
                               AudioPath& path, RebuildScheduler& rebuilds)
    : scheduler_(scheduler), audio_(audio), mode_(mode), path_(path), state_(path.buses().ownOutput()),
      rebuilds_(rebuilds) {}

void OwnOutputWatch::watchNewPath() {
    // Armed only if this build left processes alone. The present callback count is the baseline,
    // so the first callback counted after this call disarms the guard.
    startGuard_ =
        state_.built().empty() ? OwnOutputStartGuard() : OwnOutputStartGuard(path_.renderer().callbackCount());
}

void OwnOutputWatch::processOutputsChanged(const std::set<AudioObjectID>& changed) {
    if (!hasPathToWatch())
        return;
    const auto processes = readWithDevices(changed);
    if (std::ranges::any_of(processes, [this](const auto& process) { return isTapped(process) && mayPlay(process); }))
        startGuard_.lookNextTick();

    const auto own = readOwnProcess();
    if (!own ||
        std::ranges::none_of(processes, [&](const auto& process) { return state_.needsLeavingAlone(process, *own); }))
        return;
    // Stored even when a rebuild is already pending, so that a later tick can still find the ask
    // open if that rebuild did not answer it.
    state_.addAsks(changed);
    if (!rebuilds_.isRebuildPending())
        requestOwnOutputRebuild("a process started to play on another output");
}

void OwnOutputWatch::ownOutputTick() {
    if (!hasPathToWatch())
        return;
    // Comes before the check for a pending rebuild because the guard counts ticks and would lose
    // those skipped.
    checkThatPathStarted();
    if (rebuilds_.isRebuildPending())
        return;

    // Once leaving alone is suppressed, a path that still has left-alone processes is replaced
    // without spending budget. The other two cases can recur as apps change outputs, so they go
    // through the budget.
    if (state_.isSuppressed() && !state_.built().empty())
        rebuilds_.requestRebuild(CaptureRebuildReason::processList);
    else if (hasOpenAsk())
        requestOwnOutputRebuild("an open ask, asked again");
    else if (state_.noteReturns(readWithDevices(state_.built())))
        requestOwnOutputRebuild("a left-alone process plays on the main output only");
}

void OwnOutputWatch::checkThatPathStarted() {
    if (!startGuard_.shouldLook(path_.renderer().callbackCount()))
        return;
    const bool tappedProcessPlays = std::ranges::any_of(readAudioProcesses(audio_), [this](const auto& process) {
        return isTapped(process) && process.isRunningOutput;
    });
    if (!startGuard_.record(tappedProcessPlays))
        return;
    state_.suppress();
    pipelineLog.error("own output: no audio callbacks while a tapped process plays; leaving other-output processes "
                      "alone is off for this output");
}

bool OwnOutputWatch::hasOpenAsk() {
    if (state_.asks().empty())
        return false;
    // If our own process cannot be read, the asks stay as they are and wait for another tick.
    const auto own = readOwnProcess();
    return own && state_.refreshAsks(readWithDevices(state_.asks()), *own);
}

void OwnOutputWatch::requestOwnOutputRebuild(std::string_view reason) {
    using Budget = OwnOutputRebuildBudget;
    const SuspendingInstant now = scheduler_.uptime();
    // The fifth request within 60 s is refused and not queued; a later tick may ask again if its
    // condition still holds. Refusals are logged at most once per window, or an open ask would
    // write a line every second.
    if (budget_.spend(now)) {
        pipelineLog.notice("own output: {}; one rebuild", reason);
        rebuilds_.requestRebuild(CaptureRebuildReason::processList);
    } else if (!refusalLoggedAt_ || now - *refusalLoggedAt_ >= Budget::window) {
        refusalLoggedAt_ = now;
        pipelineLog.notice("own output: rebuild refused, {} already in the last {} s", Budget::limit,
                           Budget::window.count());
    }
}

std::vector<MixerAudioProcess> OwnOutputWatch::readWithDevices(const std::set<AudioObjectID>& objects) const {
    return readAudioProcesses(audio_, {.includeOutputDevices = true, .only = objects});
}

std::optional<OwnOutputState::OwnProcess> OwnOutputWatch::readOwnProcess() const {
    const ProcessID process = audio_.host().processID;
    // A failed lookup and a missing object are treated alike: there is nothing to compare other
    // processes with.
    const AudioObjectID object = audio_.processObject(process).valueOr(noAudioObject);
    if (object == noAudioObject)
        return std::nullopt;
    return OwnOutputState::OwnProcess{object, process};
}

bool OwnOutputWatch::isTapped(const MixerAudioProcess& process) const {
    return process.processIdentifier != audio_.host().processID && !state_.built().contains(process.objectID);
}

}  // namespace lq
