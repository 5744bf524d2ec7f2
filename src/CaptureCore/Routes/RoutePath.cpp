/*
 * Builds the chain of audio objects that carries an app's sound to an output, and takes it apart
 * again. Building goes from the tap to the aggregate to the IOProc, reads back what the system
 * made, and throws at the first mismatch with the IDs still in the members. Teardown starts from
 * those members, goes the other way, carries on past failures and notes in the ledger what would
 * not go. Counters of a discarded storage move into a running total, so dropouts and render faults
 * add up across rebuilds.
 */
#include "CaptureCore/Routes/RoutePath.h"

#include "CaptureCore/Devices/AudioQueries.h"
#include "CaptureCore/Devices/MutedTap.h"
#include "CaptureCore/Devices/VerifiedDestruction.h"
#include "CaptureCore/Pipeline/StreamFormatSupport.h"
#include "CaptureCore/StatusChecks.h"
#include "CaptureEvents/CapturePipelineError.h"

#include <fmt/ranges.h>

namespace lq {
namespace {

constexpr std::uint32_t stereo = 2;

/// The channel counts of the streams that have any. Empty when they cannot be read.
ChannelCounts readUsedStreams(AudioSystem& audio, AudioObjectID aggregate, PropertyScope scope) {
    ChannelCounts counts = audio.get(aggregate, property::streamConfiguration(scope)).valueOr({});
    // A layout of {0, 2} becomes {2}, so streams without channels do not disturb the geometry
    // checks.
    std::erase(counts, 0U);
    return counts;
}

/// The ID of what a call made. A call that claims success and made nothing has failed too.
template <typename ID>
ID created(const AudioResult<ID>& result, RouteStage stage, std::string_view failure) {
    // A failed call is turned into 0, so the one test below covers both a bad status and a missing
    // object.
    const ID id = result.valueOr(0);
    if (id == 0)
        throw RoutePipelineError(stage, withStatus(failure, result.status()));
    return id;
}

}  // namespace

RoutePath::RoutePath(AudioSystem& audio, RouteDestination destination, std::string aggregateUID)
    : audio_(audio), destination_(std::move(destination)), aggregateUID_(std::move(aggregateUID)) {}

// Building.

void RoutePath::buildRoute(const AudioObjectList& processObjects, float gain) {
    // The order is fixed: the aggregate needs the tap's UID, the checks read the aggregate, and
    // the IOProc starts only after they have all passed.
    const std::string tapUID = createIncludeTap(processObjects);
    createRouteAggregate(tapUID);
    verifyTapList(tapUID);
    verifyGeometry();
    startIOProc(verifyFormats(), gain);
}

std::string RoutePath::createIncludeTap(const AudioObjectList& processObjects) {
    const TapDescription wanted = mutedTap(fmt::format("Lumaquintrel route tap ({})", destination_.name),
                                           TapDescription::mixdownOf(processObjects));
    // Goes straight into the member, so that teardown finds the tap when a later line throws.
    tapID_ = created(audio_.createProcessTap(wanted), RouteStage::processTap, "route include-tap creation failed");
    // Read before the flags are checked, because teardown hands both the ID and the UID to the
    // destroy call, even after a throw below.
    tapUID_ = audio_.get(tapID_, property::tapUID).optional();

    // Only a description that was read and lacks the wanted flags stops the build. One that cannot
    // be read is let through.
    if (const auto made = audio_.get(tapID_, property::tapDescription); made && !made->hasFlagsOf(wanted)) {
        throw RoutePipelineError(RouteStage::processTap, fmt::format("route include-tap flag regression ({})",
                                                                     describeFlags(*made, "processes")));
    }
    if (!tapUID_)
        throw RoutePipelineError(RouteStage::processTap, "route tap UID is unreadable");
    return *tapUID_;
}

void RoutePath::createRouteAggregate(const std::string& tapUID) {
    // An ID is still here when its destruction was not confirmed. Overwriting it would lose what
    // teardown needs to try again.
    if (aggregateID_ != noAudioObject)
        throw RoutePipelineError(RouteStage::aggregate, "refusing to replace a route aggregate that was not destroyed");
    // An aggregate that waited for sound would make the route of a paused app look dead, after seconds of blocking.
    const AggregateDescription description{.uid = aggregateUID_,
                                           .name = fmt::format("Lumaquintrel route ({})", destination_.name),
                                           .mainSubDeviceUID = destination_.uid,
                                           .tapUIDs = {tapUID},
                                           .tapAutoStart = false};
    aggregateID_ = created(audio_.createAggregate(description), RouteStage::aggregate,
                           "route aggregate creation failed for " + destination_.name);
}

void RoutePath::verifyTapList(const std::string& tapUID) {
    const auto tapList = readAggregateTapList(audio_, aggregateID_);
    if (!tapList)
        throw RoutePipelineError(RouteStage::aggregate, "route aggregate tap list is unreadable");
    // A second tap is refused even when the first one is ours.
    if (tapList->size() != 1 || !isSameUID(tapList->front(), tapUID)) {
        throw RoutePipelineError(RouteStage::aggregate,
                                 fmt::format("route aggregate tap-list read-back {} != [{}]", *tapList, tapUID));
    }
}

void RoutePath::verifyGeometry() {
    // A destination with a stereo input of its own could give {2, 2} here, and one with a mono
    // microphone {2, 1}. Only {2} passes, so counts that cannot be read fail too.
    if (readUsedStreams(audio_, aggregateID_, PropertyScope::input) != ChannelCounts{stereo}) {
        throw RoutePipelineError(
            RouteStage::streamFormat,
            fmt::format("route aggregate input is not exactly the tap's stereo pair: a duplex destination cannot be "
                        "attributed in v1 (guessing could replay {}'s own input to itself)",
                        destination_.name));
    }
    const ChannelCounts outputs = readUsedStreams(audio_, aggregateID_, PropertyScope::output);
    // Only the first stream with channels matters: {2, 2} passes, while {6} and {1, 1} do not. An
    // empty list can also mean that the counts could not be read.
    if (outputs.empty() || outputs.front() != stereo) {
        throw RoutePipelineError(RouteStage::streamFormat, destination_.name +
                                                               " does not present a stereo first output stream; "
                                                               "the route requires a stereo destination in v1");
    }
}

double RoutePath::verifyFormats() {
    constexpr std::size_t busCount = 1;
    const auto input = audio_.get(aggregateID_, property::streamFormat(PropertyScope::input));
    if (!input || !captureInputFormatIsSupported(*input, busCount))
        throw RoutePipelineError(RouteStage::streamFormat, "route aggregate input is not stereo packed Float32");
    const auto output = audio_.get(aggregateID_, property::streamFormat(PropertyScope::output));
    if (!output || !captureOutputFormatIsSupported(*output))
        throw RoutePipelineError(RouteStage::streamFormat,
                                 destination_.name + "'s output is not stereo packed Float32");
    // This rate goes on to the gain ramp through the storage.
    return input->sampleRate;
}

void RoutePath::startIOProc(double sampleRate, float gain) {
    // Made anew for each build, so the callback count tells whether this IOProc is being called,
    // and not an earlier one.
    ioStorage_ = std::make_shared<RouteIOStorage>(readCapacityFrames(audio_, aggregateID_), sampleRate, gain);
    IOProc render = [storage = ioStorage_](const IOCycle& cycle) { storage->render(cycle); };
    ioProcID_ = created(audio_.createIOProc(aggregateID_, std::move(render)), RouteStage::ioProc,
                        "route IOProc creation failed");
    // The ID is already stored, so teardown also removes an IOProc that was created but would not
    // start.
    if (const AudioStatus status = audio_.startIOProc(aggregateID_, *ioProcID_); status != AudioStatus::ok)
        throw RoutePipelineError(RouteStage::ioProc, withStatus("route AudioDeviceStart failed", status));
}

// Running.

void RoutePath::publishGain(float gain) {
    if (ioStorage_)
        ioStorage_->publishGain(gain);
}

// The first two counts belong to the present storage and are 0 without one. The other two include
// earlier builds: 3 dropouts accumulated and 2 live ones show as 5.
RouteSnapshot RoutePath::counts() const {
    const CaptureCounters* live = ioStorage_ ? &ioStorage_->counters() : nullptr;
    const CaptureCounterTotals totals = accumulated_.plus(live);
    return {.callbackCount = live ? live->callbacks.load() : 0,
            .nonZeroCount = live ? live->nonZeroBuffers.load() : 0,
            .dropoutCount = totals.dropouts,
            .renderFaultCount = totals.renderFaults};
}

// Tearing down.

std::optional<RoutePipelineError> RoutePath::teardown() {
    // The IOProc goes first because it runs on the aggregate, which in turn holds the tap. Each
    // later step runs whatever became of the one before.
    removeIOProc();
    // Emptying the member keeps a repeated teardown from adding the same counts twice.
    if (const auto storage = std::exchange(ioStorage_, nullptr))
        accumulated_ = accumulated_.plus(&storage->counters());
    releaseAggregate();
    releaseTaps();
    // Handed out and cleared together, so the next teardown reports only problems of its own.
    return std::exchange(firstTeardownError_, std::nullopt);
}

void RoutePath::removeIOProc() {
    // The ID is forgotten whatever happens next, so removal is tried once for each IOProc, and a
    // repeated teardown returns early.
    const auto proc = std::exchange(ioProcID_, std::nullopt);
    if (!proc)
        return;
    // If the ID no longer proves to be our aggregate, stopping or destroying by it could hit
    // another object. So neither is tried, and the ledger counts the storage as abandoned.
    if (!isOurAggregate(audio_, aggregateID_, aggregateUID_)) {
        ++ledger_.abandonedRenderStorageCount;
        return;
    }
    confirm(audio_.stopIOProc(aggregateID_, *proc), RouteStage::ioProc, "route AudioDeviceStop failed during teardown");
    // Tried even after a failed stop. This result alone decides whether the storage is marked as
    // leaked.
    if (!confirm(audio_.destroyIOProc(aggregateID_, *proc), RouteStage::ioProc,
                 "route IOProc removal was not confirmed; render storage quarantined"))
        ledger_.renderStorageLeaked = true;
}

void RoutePath::releaseAggregate() {
    const bool isGone = confirm(destroyAggregateIfOurs(audio_, aggregateID_, aggregateUID_), RouteStage::teardown,
                                "route aggregate teardown failed");
    // Set anew by each call, so a later success clears it. Until then the ID stays, both for the
    // next try and to keep a new aggregate from being made.
    ledger_.aggregateIsStuck = !isGone;
    if (isGone)
        aggregateID_ = noAudioObject;
}

void RoutePath::releaseTaps() {
    std::vector<QuarantinedTap>& quarantine = ledger_.quarantinedTaps;
    // Earlier leftovers get another try first. One that fails again stays in the list but is not
    // reported as a new problem.
    std::erase_if(quarantine,
                  [this](const QuarantinedTap& tap) { return isRemoved(destroyTapIfOurs(audio_, tap.id, tap.uid)); });

    // The members are emptied before the destroy call, since from here on the quarantine list is
    // what remembers a tap that would not go.
    const QuarantinedTap tap{std::exchange(tapID_, noAudioObject), std::exchange(tapUID_, std::nullopt)};
    // Nothing is built while a tap is in quarantine, so this one cannot be there already.
    if (!confirm(destroyTapIfOurs(audio_, tap.id, tap.uid), RouteStage::teardown,
                 "route tap destroy failed, so the routed app may be muted everywhere"))
        quarantine.push_back(tap);
}

bool RoutePath::confirm(AudioStatus status, RouteStage stage, std::string_view failure) {
    if (!isRemoved(status) && !firstTeardownError_)
        firstTeardownError_.emplace(stage, withStatus(failure, status));
    return isRemoved(status);
}

}  // namespace lq
