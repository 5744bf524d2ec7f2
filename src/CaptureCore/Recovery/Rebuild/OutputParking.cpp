/*
 * Handles outputs on which no path runs, either because the output was refused (`park`) or because
 * a start or rebuild failed (`watchAfterFailure`). Both register a format listener on the device,
 * so that a change there can lead to a new try. Two memories keep this from repeating itself: the
 * last watched failure and the used recheck. `reset` clears both after a successful rebuild.
 */
#include "CaptureCore/Recovery/Rebuild/OutputParking.h"

#include "CaptureCore/Pipeline/OutputClassification.h"
#include "CaptureCore/Pipeline/PipelineLog.h"

#include <cmath>

namespace lq {

OutputParking::OutputParking(AudioSystem& audio, const PipelineMode& mode, AudioPath& path, TapHolds& holds,
                             PipelineEvents& events, std::function<void()> requestRecheck)
    : audio_(audio), mode_(mode), path_(path), holds_(holds), events_(events),
      requestRecheck_(std::move(requestRecheck)) {}

void OutputParking::park(const UnsupportedOutput& reason) {
    // If the path does not take the park, the holds, the log and the owner are left untouched.
    if (!path_.parkOnRefusedOutput(reason))
        return;
    holds_.end(SleepHoldEnd::park, RebuildHoldEnd::park);

    const OutputDevice output = path_.output();
    const bool isWatching = beginWatching(output.id);
    logPark(reason, isWatching);
    events_.announceUnsupported(output.uid, reason);

    // Every park clears the flag, used or not. The first park may ask for a recheck and set it;
    // the park which that recheck leads to finds it set and does not ask again; a later one may.
    const bool followsRecheck = std::exchange(parkRecheckUsed_, false);
    const auto& format = path_.formatWatch().signature();
    // The format may have changed between the refusal and the start of watching, and no listener
    // would report that. The device is therefore judged again by the format the watch recorded,
    // where no objection means it is usable by now.
    if (isWatching && format && path_.parkedReason() && !followsRecheck &&
        !classifyOutputDevice(audio_, output.id, *format)) {
        parkRecheckUsed_ = true;
        requestRecheck_();
    }
}

void OutputParking::watchAfterFailure(std::optional<CaptureRebuildReason> rebuildReason,
                                      const CapturePipelineError& error) {
    // A denied permission is not cured by a format change, and a failed service restart gets no
    // watch either.
    if (!mode_.reactsToChanges() || error.isPermissionDenial() || rebuildReason == CaptureRebuildReason::serviceRestart)
        return;
    if (path_.isRunning() || path_.parkedReason())
        return;
    const auto output = findDefaultOutputDevice(audio_);
    if (!output)
        return;

    // Output, stage and detail together make a failure distinct. It is remembered only once the
    // listener is in place, so the same failure can try again after a registration that did not
    // work.
    const std::string failure = fmt::format("{}|{}|{}", output->uid, title(error.stage), error.detail);
    if (failure == lastWatchedFailure_ || !beginWatching(output->id))
        return;
    lastWatchedFailure_ = failure;
    path_.waitOn(output->id);
    pipelineLog.notice("watch: {} after a failed start or rebuild", output->name);
}

void OutputParking::reset() {
    events_.forgetAnnouncement();
    forgetWatchedFailure();
    allowRecheck();
}

bool OutputParking::beginWatching(AudioObjectID device) {
    try {
        path_.formatWatch().registerOutputFormatListener(device);
        return true;
    } catch (const CapturePipelineError&) {
        return false;
    }
}

void OutputParking::logPark(const UnsupportedOutput& reason, bool isWatching) const {
    const OutputDevice& output = path_.output();
    const auto signature = path_.formatWatch().signature().value_or(OutputFormatSignature{});
    const StreamFormat format = readFormatToJudge(audio_, output.id, signature).value_or(StreamFormat{});
    pipelineLog.notice("park: {} ({}) reason={} channels={} rate={} watching={}", output.name, output.uid,
                       description(reason), format.channelsPerFrame, std::lround(signature.nominalSampleRate),
                       isWatching);
}

}  // namespace lq
