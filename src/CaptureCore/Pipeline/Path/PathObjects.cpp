/*
 * Makes the path's muted taps and its private aggregate through the audio system, and takes them
 * down again. Tap creation yields an ID, `tapUID` turns it into the UID that `createAggregate`
 * takes, and `aggregateID_` then serves the reads of tap list and input streams. A tap that cannot
 * be destroyed moves into `quarantinedTaps_`, where `retryQuarantinedTaps` tries it again, while
 * an aggregate that stays simply keeps its place in `aggregateID_`.
 */
#include "CaptureCore/Pipeline/Path/PathObjects.h"

#include "CaptureCore/Devices/AudioQueries.h"
#include "CaptureCore/Devices/InputStreams.h"
#include "CaptureCore/Devices/MutedTap.h"
#include "CaptureCore/Devices/OwnDevices.h"
#include "CaptureCore/Devices/VerifiedDestruction.h"
#include "CaptureCore/StatusChecks.h"

#include <fmt/core.h>

namespace lq {

AudioObjectID PathObjects::createSystemTap(const AudioObjectList& excludedProcessObjects) {
    const auto wanted =
        mutedTap("Lumaquintrel system audio tap", TapDescription::globalExcluding(excludedProcessObjects));
    // Noted before the creation, so diagnostics can show the requested flags even if the creation
    // throws.
    systemTapFlags_ = describeFlags(wanted, "excludedProcesses");
    const AudioObjectID tap =
        checked(audio_.createProcessTap(wanted), CaptureStage::processTap, "AudioHardwareCreateProcessTap failed");

    // The tap is read back because a successful creation does not prove that the flags were
    // honoured. If the read fails, `wanted` stands in for the answer, so only a description that
    // was really read can reject the tap.
    const TapDescription made = audio_.get(tap, property::tapDescription).valueOr(wanted);
    if (made.hasFlagsOf(wanted))
        return tap;
    // From here the text holds the flags that the tap really got, and the exception below carries
    // the same text.
    systemTapFlags_ = describeFlags(made, "excludedProcesses");
    destroyProcessTap(tap);
    throw CapturePipelineError(CaptureStage::processTap, fmt::format("tap flag regression ({})", systemTapFlags_));
}

// Works like `createSystemTap`, but failures name the bus by `label` and count as `mixerTopology`,
// and `systemTapFlags_` stays as the last system tap left it.
AudioObjectID PathObjects::createIncludeTap(const AudioObjectList& processObjects, const std::string& label) {
    const auto wanted = mutedTap("Lumaquintrel mixer bus " + label, TapDescription::mixdownOf(processObjects));
    const AudioObjectID tap = checked(audio_.createProcessTap(wanted), CaptureStage::mixerTopology,
                                      "include-tap creation failed for " + label);

    const TapDescription made = audio_.get(tap, property::tapDescription).valueOr(wanted);
    if (made.hasFlagsOf(wanted))
        return tap;
    // The caller never learns this ID, so it is destroyed or quarantined before the throw.
    destroyProcessTap(tap);
    throw CapturePipelineError(CaptureStage::mixerTopology, fmt::format("include-tap flag regression for {} ({})",
                                                                        label, describeFlags(made, "processes")));
}

std::string PathObjects::tapUID(AudioObjectID tap) {
    return readStringProperty(audio_, tap, property::tapUID);
}

void PathObjects::createAggregate(const std::vector<std::string>& tapUIDs) {
    // `aggregateID_` is the only record of the aggregate. Overwriting it would leave the earlier
    // device with nobody able to destroy it.
    if (aggregateID_ != noAudioObject)
        throw CapturePipelineError(CaptureStage::aggregate, "refusing to replace an aggregate that was not destroyed");
    const AggregateDescription description{.uid = std::string(pipelineAggregateUID),
                                           .name = "Lumaquintrel private aggregate",
                                           .mainSubDeviceUID = mainSubDeviceUID_,
                                           .tapUIDs = tapUIDs,
                                           .tapAutoStart = true};
    // When the creation fails, the exception comes before the assignment, so `aggregateID_` stays
    // `noAudioObject` and a later attempt is not refused.
    aggregateID_ = checked(audio_.createAggregate(description), CaptureStage::aggregate,
                           "aggregate creation failed; another pipeline may already own it");
}

std::optional<std::vector<std::string>> PathObjects::aggregateTapList() {
    return readAggregateTapList(audio_, aggregateID_);
}

std::optional<std::set<AudioObjectID>> PathObjects::tapProcessSet(AudioObjectID tap) {
    return readTapProcessSet(audio_, tap);
}

std::vector<MixerInputStream> PathObjects::aggregateInputStreams() {
    std::vector<MixerInputStream> streams;
    for (const InputStreamInfo& stream : readInputStreams(audio_, aggregateID_))
        streams.push_back({stream.channelCount, stream.startingChannelOffset});
    return streams;
}

bool PathObjects::destroyAggregate() {
    // An empty answer means success. Here an error only marks the pipeline and its text is
    // dropped; a teardown that wants the text calls `releaseAggregate` itself.
    if (!releaseAggregate())
        return true;
    reusability_.markNotReusable(undestroyedAggregateReason);
    return false;
}

bool PathObjects::destroyProcessTap(AudioObjectID tap) {
    // The UID is read while the tap still exists and is kept with the ID, so that a later retry
    // can tell whether the ID still names this tap.
    return destroyOrQuarantine({tap, audio_.get(tap, property::tapUID).optional()}, undestroyedTapReason);
}

bool PathObjects::destroyOrQuarantine(const QuarantinedTap& tap, std::string_view reason) {
    if (tryToDestroy(tap))
        return true;
    // Each ID is recorded once, however often its destruction fails, so the count in the error of
    // `retryQuarantinedTaps` is one of taps and not of attempts.
    if (std::ranges::find(quarantinedTaps_, tap.id, &QuarantinedTap::id) == quarantinedTaps_.end())
        quarantinedTaps_.push_back(tap);
    reusability_.markNotReusable(reason);
    return false;
}

std::optional<CapturePipelineError> PathObjects::releaseAggregate() {
    const AudioStatus status = destroyAggregateIfOurs(audio_, aggregateID_, pipelineAggregateUID);
    if (!isRemoved(status))
        return CapturePipelineError(CaptureStage::aggregate, withStatus("aggregate teardown failed", status));
    // Reached only after a confirmed removal. On failure the ID stays, which lets the next
    // teardown try again and makes `createAggregate` refuse until then.
    aggregateID_ = noAudioObject;
    return std::nullopt;
}

std::optional<CapturePipelineError> PathObjects::retryQuarantinedTaps() {
    // The predicate does the destroying: each tap gets one attempt, and those that go leave the
    // list. With three taps of which two go, one stays and the error reports 1.
    std::erase_if(quarantinedTaps_, [this](const QuarantinedTap& tap) { return tryToDestroy(tap); });
    if (quarantinedTaps_.empty())
        return std::nullopt;
    return CapturePipelineError(
        CaptureStage::mixerTopology,
        fmt::format("{} abandoned process tap(s) could not be destroyed", quarantinedTaps_.size()));
}

bool PathObjects::aggregateIsOurs() const {
    return isOurAggregate(audio_, aggregateID_, pipelineAggregateUID);
}

bool PathObjects::tryToDestroy(const QuarantinedTap& tap) {
    return isRemoved(destroyTapIfOurs(audio_, tap.id, tap.uid));
}

}  // namespace lq
