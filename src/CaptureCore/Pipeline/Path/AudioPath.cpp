/*
 * Builds the path in a fixed order of stages, each relying on what earlier ones left in the
 * members: the admitted output, the taps and their aggregate, the tap's channel offset, the
 * checked formats and at last the IOProc. An exception from any of these stages runs `teardown`
 * before it reaches the caller. Objects whose removal is not confirmed mark `reusability_`, which
 * refuses the next build until a teardown gets rid of them.
 */
#include "CaptureCore/Pipeline/Path/AudioPath.h"

#include "CaptureCore/Diagnostics/BuildReports.h"
#include "CaptureCore/Mixer/MixerTopology.h"
#include "CaptureCore/Pipeline/OutputClassification.h"
#include "CaptureCore/Pipeline/StreamFormatSupport.h"
#include "CaptureCore/StatusChecks.h"

#include <fmt/core.h>

namespace lq {

namespace {

/// None when the aggregate's tap list cannot be read.
std::optional<bool> tapListEchoContainsSystemTap(PathObjects& objects, const MixerBusBinding& systemBus) {
    const auto tapList = objects.aggregateTapList();
    // An empty tap UID cannot be looked up, so the answer is unknown rather than missing.
    if (!tapList || systemBus.tapUID.empty())
        return std::nullopt;
    return std::ranges::any_of(*tapList, [&](const std::string& uid) { return isSameUID(uid, systemBus.tapUID); });
}

std::string unusableFormatDetail(std::string_view deviceName, const StreamFormat& input, const StreamFormat& output) {
    if (output.channelsPerFrame != 2) {
        return fmt::format("{} provides {}-channel output; this app requires a stereo output device. Choose a stereo "
                           "output in System Settings › Sound.",
                           deviceName, output.channelsPerFrame);
    }
    return fmt::format("unsupported device format; input={}, output={}", describeStreamFormat(input),
                       describeStreamFormat(output));
}

}  // namespace

// `objects_` and `formatWatch_` refer to `reusability_`, and `buses_` and `renderer_` to
// `objects_`. The class declares each after what it refers to, so it is constructed later and
// destroyed earlier; keep that order.
AudioPath::AudioPath(AudioSystem& audio, MixerControlState& mixerState, RenderHookProvider renderHookProvider,
                     std::function<void()> onFormatChange)
    : audio_(audio), mixerState_(mixerState), renderHookProvider_(std::move(renderHookProvider)),
      objects_(audio, reusability_), buses_(audio, objects_, mixerState), renderer_(audio, objects_),
      formatWatch_(audio, reusability_, std::move(onFormatChange)) {}

void AudioPath::build(bool fadeIn, const std::function<void()>& onTapsMade) {
    // Stays outside the `try`: it does its own teardown when one is needed, and a refusal here
    // keeps the reports of the previous build.
    requireReusable();
    try {
        setupReports_.clear();
        // An atomic that is not lock-free may take a lock, which the real-time thread of an IOProc
        // must not wait for.
        if (!captureAtomicsAreLockFree())
            throw CapturePipelineError(CaptureStage::ioProc, "64-bit atomics are not lock-free");
        setupReports_.push_back(BuildReports::launchIdentity(audio_.host()));
        admitDefaultOutput();
        const MixerTopologyOutcome topology = buses_.buildMixerBuses(output_);
        // Comes before the stages that inspect the aggregate, so the caller learns of the taps
        // even when one of those fails and the path is torn down again.
        onTapsMade();
        reportTaps(topology);
        locateTaps(topology);
        checkStreamFormats();
        startRendering(fadeIn);
    } catch (...) {
        // The error that `teardown` answers is dropped, so that the caller gets the original
        // cause. Leftovers are still remembered in `reusability_`.
        teardown();
        throw;
    }
}

void AudioPath::requireReusable() {
    // Tries once more to release what an earlier teardown had to leave. If that works, the mark is
    // gone and the build goes on.
    if (!isReusable())
        teardown();
    if (const auto& reason = reusability_.reason())
        throw CapturePipelineError(CaptureStage::teardown, "pipeline cannot restart after " + *reason);
}

void AudioPath::admitDefaultOutput() {
    const OutputDevice device = readDefaultOutputDevice(audio_);
    refuseIfUnsupported(device);
    output_ = device;
    // Listens before the taps and the aggregate are made, so that a format change during the rest
    // of the build is announced.
    formatWatch_.registerOutputFormatListener(device.id);
    setupReports_.push_back({CaptureStage::defaultOutput, true, fmt::format("{} ({})", device.name, device.uid)});
}

void AudioPath::refuseIfUnsupported(const OutputDevice& device) {
    if (const auto reason = classifyOutputDevice(audio_, device.id)) {
        // The teardown that `build` runs next resets `output_` but not this, so
        // `parkOnRefusedOutput` can still pick the device up afterwards.
        lastRefusedOutput_ = device;
        throw CapturePipelineError(CaptureStage::streamFormat, unsupportedOutputDetail(device.name, *reason), reason);
    }
}

void AudioPath::reportTaps(const MixerTopologyOutcome& topology) {
    setupReports_.push_back({CaptureStage::processTap, true, buses_.tapConfigurationDetail()});
    if (const AppBusResolution& resolution = buses_.lastResolution(); !resolution.requestedKeys.empty()) {
        const bool hasResponsibilityLookup = audio_.processInspector().canFindResponsibleProcess();
        setupReports_.push_back(BuildReports::mixerTopology(topology, resolution, hasResponsibilityLookup));
    }
}

void AudioPath::locateTaps(const MixerTopologyOutcome& topology) {
    const auto streams = readInputStreams(audio_, objects_.aggregateID());
    channelCount_ = totalChannelCount(streams);
    if (channelCount_ < 1)
        throw CapturePipelineError(CaptureStage::aggregate, "aggregate has 0 input channels; tap did not bind");

    const std::optional<bool> echo = tapListEchoContainsSystemTap(objects_, topology.buses.front());
    auto attribution = TapChannelAttribution::of(streams);
    // Only a definite `false` counts, since an unreadable list proves nothing. The attribution
    // then falls back to its default values, offset included, and keeps just the old explanation
    // as text.
    if (echo == false && attribution.derivation != TapChannelAttribution::Derivation::positionalFallback)
        attribution = {.detail = "tap missing from the aggregate's tap list; " + attribution.detail};
    attributedOffset_ = attribution.channelOffset;
    setupReports_.push_back(BuildReports::aggregate(output_.uid, streams, attribution, topology, echo));
}

void AudioPath::checkStreamFormats() {
    // On the aggregate, the input scope is what the taps deliver and the output scope is what the
    // device takes.
    const auto read = [this](PropertyScope scope, std::string_view failure) {
        return checked(audio_.get(objects_.aggregateID(), property::streamFormat(scope)), CaptureStage::streamFormat,
                       failure);
    };
    const StreamFormat input = read(PropertyScope::input, "input stream format query failed");
    const StreamFormat output = read(PropertyScope::output, "output stream format query failed");
    // The input is checked against the number of buses, because the taps of all buses arrive
    // through the same aggregate.
    if (!captureInputFormatIsSupported(input, buses_.bindings().size()) || !captureOutputFormatIsSupported(output)) {
        // The device may have changed since it was admitted.
        refuseIfUnsupported(output_);
        throw CapturePipelineError(CaptureStage::streamFormat, unusableFormatDetail(output_.name, input, output));
    }

    sampleRate_ = input.sampleRate;
    setupReports_.push_back({CaptureStage::streamFormat, true,
                             fmt::format("input={}; output={}; monitoredProperties={}", describeStreamFormat(input),
                                         describeStreamFormat(output), formatWatch_.registrationCount())});
}

void AudioPath::startRendering(bool fadeIn) {
    const RenderLayout layout{
        .capacityFrames = readCapacityFrames(audio_, objects_.aggregateID()),
        .channelCapacity = std::min(channelCount_, RenderLayout::maximumChannelCount),
        .sampleRate = sampleRate_,
        .busChannelOffsets = MixerTopology::busChannelOffsets(buses_.bindings(), attributedOffset_),
        .busGains = mixerState_.busGains(buses_.bindings()),
        .fadeIn = fadeIn,
    };
    CaptureRenderHook hook;
    // The hook is made before the IOProc is installed, so a provider that throws leaves no
    // rendering to stop. An empty provider leaves the hook empty.
    if (renderHookProvider_)
        hook = renderHookProvider_(
            {output_.uid, output_.name, sampleRate_, layout.channelCapacity, layout.capacityFrames});
    renderer_.installIOProc(layout, std::move(hook));
    // Set last, so that a failed installation never shows as a running path.
    isRunning_ = true;
}

// Goes from the consumer back to the sources: the IOProc stops before its aggregate is released,
// and the taps go after the aggregate that reads them. `build` also calls this on a half-built
// path, so each step must cope with having nothing to do.
std::optional<CapturePipelineError> AudioPath::teardown() {
    std::optional<CapturePipelineError> firstLeftover;
    const auto noteLeftover = [&](const std::optional<CapturePipelineError>& error) {
        if (!firstLeftover)
            firstLeftover = error;
    };
    noteLeftover(formatWatch_.removeOutputFormatListener());
    const PathRenderer::Removal removal = renderer_.removeIOProc();
    noteLeftover(removal.unconfirmedError);
    noteLeftover(objects_.releaseAggregate());
    noteLeftover(objects_.retryQuarantinedTaps());
    noteLeftover(buses_.destroyBuses());

    // Only leftovers block the next build. A failed stop is answered to the caller, but does not
    // mark the path by itself.
    if (firstLeftover)
        reusability_.markNotReusable(unreleasedObjectReason);
    else
        reusability_.markReusable();

    isRunning_ = false;
    // Cleared in any case, while name, UID, rate and channel count survive an error, so that a
    // snapshot still tells which output it concerned.
    output_.id = noAudioObject;
    attributedOffset_ = 0;
    parkedReason_.reset();

    // A failed stop leaves nothing behind by itself, but is the likely cause of whatever is left.
    auto error = removal.stopError ? removal.stopError : firstLeftover;
    if (!error) {
        output_ = {.name = noOutputName};
        sampleRate_ = 0;
        channelCount_ = 0;
    }
    return error;
}

bool AudioPath::parkOnRefusedOutput(const UnsupportedOutput& reason) {
    if (!lastRefusedOutput_)
        return false;
    // Taken out, so one refusal parks once. The output now has its id and name, but `isRunning_`
    // stays false.
    output_ = *std::exchange(lastRefusedOutput_, std::nullopt);
    parkedReason_ = reason;
    return true;
}

void AudioPath::describe(CaptureSnapshot& snapshot) const {
    snapshot.isRunning = isRunning_;
    snapshot.deviceName = output_.name;
    snapshot.deviceUID = output_.uid;
    snapshot.sampleRate = sampleRate_;
    snapshot.channelCount = channelCount_;
    snapshot.unsupportedOutput = parkedReason_;
    snapshot.watchesOutputFormat = formatWatch_.isInstalled();

    // Read once, so that dropouts and render faults come from the same totals.
    const CaptureCounterTotals totals = renderer_.totals();
    snapshot.callbackCount = renderer_.callbackCount();
    snapshot.nonZeroBufferCount = renderer_.nonZeroBufferCount();
    snapshot.dropoutCount = totals.dropouts;
    snapshot.renderFaultCount = totals.renderFaults;
    snapshot.abandonedRenderStorageCount = renderer_.abandonedRenderStorageCount();
}

}  // namespace lq
