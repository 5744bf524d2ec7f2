#include "CaptureCore/Recovery/Listener/HALReleaseListenerSession.h"

#include "CaptureCore/Devices/AudioQueries.h"
#include "CaptureCore/Devices/OwnDevices.h"
#include "CaptureCore/Devices/TapChannelAttribution.h"
#include "CaptureCore/Devices/VerifiedDestruction.h"
#include "CaptureCore/Recovery/Listener/ListenerLog.h"

#include <algorithm>
#include <stdexcept>

namespace lq {
namespace {

/// A failure that no second attempt would mend. Any other exception of a build is retryable.
struct PermanentFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void require(bool condition, const char* detail) {
    if (!condition)
        throw std::runtime_error(detail);
}

ChannelCounts layoutOf(const std::vector<InputStreamInfo>& streams) {
    ChannelCounts layout;
    for (const InputStreamInfo& stream : streams)
        layout.push_back(static_cast<std::uint32_t>(stream.channelCount));
    return layout;
}

}  // namespace

ReleaseListenerBuildResult HALReleaseListenerSession::build(const ReleaseListenerHost& host) {
    std::unique_ptr<HALReleaseListenerSession> session(new HALReleaseListenerSession(host.audio));
    try {
        const OutputDevice defaultOutput = readDefaultOutputDevice(host.audio);
        session->outputDevice_ = defaultOutput.id;
        session->createTap(host, ownProcessObject(host.audio));
        session->createAggregate(defaultOutput.uid);
        session->createProbe();
        session->startProbe();
        return session;
    } catch (const std::exception& error) {
        ReleaseListenerBuildFailure failure{.detail = error.what()};
        if (dynamic_cast<const PermanentFailure*>(&error))
            failure.kind = ReleaseListenerFailureKind::permanent;
        if (!session->teardown())
            failure.leftover = std::move(session);
        return failure;
    }
}

void HALReleaseListenerSession::createTap(const ReleaseListenerHost& host, AudioObjectID selfProcessObject) {
    TapDescription description = TapDescription::globalExcluding({selfProcessObject});
    description.name = "Lumaquintrel listener tap";
    tap_ = audio_.createProcessTap(description).valueOr(noAudioObject);
    require(tap_ != noAudioObject, "tap creation failed");
    tapUID_ = audio_.get(tap_, property::tapUID).optional();

    // Nothing plays this tap's sound, so if it muted, the machine would be silent.
    const auto readBack = audio_.get(tap_, property::tapDescription);
    const bool tapReadsBackUnmuted = readBack && !readBack->isMuted;
    if (!tapReadsBackUnmuted) {
        const bool isGone = host.destroyMutedTap(std::exchange(tap_, noAudioObject), tapUID_);
        throw PermanentFailure(isGone ? "tap did not read back unmuted"
                                      : "tap did not read back unmuted and could not be destroyed");
    }
    if (!readBack->hasFlagsOf(description))
        throw PermanentFailure("tap flag regression");
    require(tapUID_.has_value(), "tap uid unreadable");
}

void HALReleaseListenerSession::createAggregate(const std::string& outputUID) {
    const AggregateDescription description{.uid = std::string(listenerAggregateUID),
                                           .name = "Lumaquintrel listener",
                                           .mainSubDeviceUID = outputUID,
                                           .tapUIDs = {*tapUID_}};
    aggregate_ = audio_.createAggregate(description).valueOr(noAudioObject);
    require(aggregate_ != noAudioObject, "aggregate creation failed");

    const auto tapUIDs = readAggregateTapList(audio_, aggregate_);
    const auto isOurTap = [this](const std::string& uid) { return isSameUID(uid, *tapUID_); };
    require(tapUIDs && std::ranges::any_of(*tapUIDs, isOurTap), "tap missing from the aggregate");
}

void HALReleaseListenerSession::createProbe() {
    const std::vector<InputStreamInfo> inputStreams = readInputStreams(audio_, aggregate_);
    require(!inputStreams.empty(), "aggregate has no input channels");
    const int deviceChannels = totalChannelCount(readInputStreams(audio_, outputDevice_));
    require(totalChannelCount(inputStreams) == deviceChannels + tapChannelCount,
            "the tap's stream is not among the aggregate's inputs");

    // A guess could take a microphone for the tap, and hear sound in every room.
    const auto attribution = TapChannelAttribution::of(inputStreams);
    if (attribution.derivation == TapChannelAttribution::Derivation::positionalFallback)
        throw PermanentFailure("tap channels not identified");

    builtLayout_ = layoutOf(inputStreams);
    probe_ = ReleaseProbe::create(static_cast<std::uint32_t>(attribution.channelOffset),
                                  static_cast<std::uint32_t>(attribution.channelCount), builtLayout_);
    require(probe_ != nullptr, "probe allocation failed or too many input streams");
}

void HALReleaseListenerSession::startProbe() {
    procID_ =
        audio_.createIOProc(aggregate_, [probe = probe_](const IOCycle& cycle) { probe->process(cycle); }).optional();
    require(procID_.has_value(), "IOProc creation failed");
    switchOffOutputStreams();
    require(audio_.startIOProc(aggregate_, *procID_) == AudioStatus::ok, "start failed");
}

void HALReleaseListenerSession::switchOffOutputStreams() {
    const auto streamCount = audio_.itemCount(aggregate_, property::streams(PropertyScope::output));
    if (!streamCount) {
        listenerLog.error("listen: output streams unreadable; the probe zeroes output instead");
        return;
    }
    if (*streamCount == 0)
        return;
    if (const AudioStatus status = audio_.switchOffOutputStreams(aggregate_, *procID_); status != AudioStatus::ok)
        listenerLog.error("listen: output streams not switched off ({}); the probe zeroes output instead",
                          statusNumber(status));
}

bool HALReleaseListenerSession::teardown() {
    removeIOProc();
    const bool isAggregateGone = releaseAggregate();
    const bool isTapGone = releaseTap();
    return isAggregateGone && isTapGone;
}

void HALReleaseListenerSession::removeIOProc() {
    probe_.reset();
    const auto proc = std::exchange(procID_, std::nullopt);
    if (!proc || aggregateIsLost())
        return;
    if (const AudioStatus status = audio_.stopIOProc(aggregate_, *proc); !isRemoved(status))
        listenerLog.error("listen: stop failed ({})", statusNumber(status));
    if (const AudioStatus status = audio_.destroyIOProc(aggregate_, *proc); !isRemoved(status))
        listenerLog.error("listen: IOProc removal not confirmed ({}); probe kept", statusNumber(status));
}

bool HALReleaseListenerSession::releaseAggregate() {
    if (const AudioStatus status = destroyAggregateIfOurs(audio_, aggregate_, listenerAggregateUID);
        !isRemoved(status)) {
        listenerLog.error("listen: aggregate destroy refused ({})", statusNumber(status));
        return false;
    }
    aggregate_ = noAudioObject;
    return true;
}

bool HALReleaseListenerSession::releaseTap() {
    if (const AudioStatus status = destroyTapIfOurs(audio_, tap_, tapUID_); !isRemoved(status)) {
        listenerLog.error("listen: tap destroy refused ({})", statusNumber(status));
        return false;
    }
    tap_ = noAudioObject;
    return true;
}

bool HALReleaseListenerSession::hasHeardSound() const {
    return probe_ && probe_->soundCount() > 0;
}

std::uint64_t HALReleaseListenerSession::callbackCount() const {
    return probe_ ? probe_->callbackCount() : 0;
}

bool HALReleaseListenerSession::layoutChanged() const {
    return (probe_ && probe_->layoutMismatch()) || layoutOf(readInputStreams(audio_, aggregate_)) != builtLayout_;
}

bool HALReleaseListenerSession::layoutNeverMatched() const {
    return probe_ && probe_->layoutMismatch() && probe_->validLayoutCount() == 0;
}

bool HALReleaseListenerSession::aggregateIsLost() const {
    return !isOurAggregate(audio_, aggregate_, listenerAggregateUID);
}

}  // namespace lq
