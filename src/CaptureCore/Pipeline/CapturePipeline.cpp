/*
 * Runs the life cycle of the capture path and passes the other requests on to the duties object,
 * which holds the state. A start clears what earlier runs left behind, registers listeners and
 * builds the path; a release ends the listening, the holds and the parking before it lets the path
 * go. Around system sleep, willSleep tears the path down and sets a flag in the mode, and didWake
 * takes that flag to let the rebuilds go on. The methods reach the duties through one accessor
 * that requires the main thread.
 */
#include "CaptureCore/Pipeline/CapturePipeline.h"

#include "CaptureCore/Diagnostics/DiagnosticsRun.h"
#include "CaptureCore/Pipeline/PipelineDuties.h"
#include "CaptureCore/Pipeline/PipelineLog.h"
#include "Platform/Runtime/MainThread.h"

namespace lq {

namespace {

/// Leaves the pipeline waiting for whatever could make the next build succeed.
void waitAfterFailedStart(PipelineDuties& pipeline, const CapturePipelineError& error) {
    // Without the default-output listener, the pipeline no longer counts as following that output.
    // With it, an unsupported output on a reusable path is parked, and the early return keeps the
    // process-list listener. Every other failure drops that listener and is watched for recovery
    // instead.
    if (!pipeline.listeners.listensToDefaultOutput()) {
        pipeline.mode.followsDefaultOutput = false;
    } else if (error.unsupportedOutput && pipeline.path.isReusable()) {
        pipeline.renderFaults.forgetFaults();
        pipeline.parking.park(*error.unsupportedOutput);
        return;
    }
    pipeline.listeners.removeProcessListListener();
    pipeline.parking.watchAfterFailure(std::nullopt, error);
}

}  // namespace

CapturePipeline::CapturePipeline(Scheduler& scheduler, AudioSystem& audio, RenderHookProvider renderHookProvider,
                                 EventHandler eventHandler, bool listensForServiceRestart)
    : duties_(
          std::make_unique<PipelineDuties>(scheduler, audio, std::move(renderHookProvider), std::move(eventHandler))) {
    if (listensForServiceRestart)
        duties().registerServiceRestartListener();
}

// Does much the same as release(), but drops the error that letGo() may return, since a destructor
// has no caller to throw it to.
CapturePipeline::~CapturePipeline() {
    PipelineDuties& pipeline = duties();
    pipeline.holds.end(SleepHoldEnd::stop, RebuildHoldEnd::stop);
    pipeline.soundListening.dropListener("pipeline released");
    pipeline.letGo();
}

PipelineDuties& CapturePipeline::duties() const {
    requireMainThread(duties_->scheduler, pipelineLog, "the pipeline");
    return *duties_;
}

void CapturePipeline::start(bool soundWasHeard) {
    PipelineDuties& pipeline = duties();
    if (isRunning())
        return;
    pipeline.soundListening.stopListening();
    if (isRunning())  // The owner has answered the end of the listening with a start of its own.
        return;

    // Assigning a whole new mode puts its other fields back to their defaults too, including the
    // suspension for system sleep.
    pipeline.mode = {.followsDefaultOutput = true};
    pipeline.health.forgetEarlierPaths(soundWasHeard);
    pipeline.parking.reset();
    pipeline.rebuilds.cancel();
    // A path that is parked or still watches a format can be left over although it is not running,
    // so it is torn down before the new build.
    if (pipeline.path.parkedReason() || pipeline.path.formatWatch().isInstalled())
        pipeline.path.teardown();

    try {
        // The listeners come before the build, so that a change during the build is noticed. A
        // failure of this first registration also leads to the branch of waitAfterFailedStart that
        // stops following the output.
        pipeline.listeners.registerDefaultOutputListener();
        pipeline.listeners.registerProcessListListener();
        pipeline.path.build(true, [&] { pipeline.holds.sleep.noteTapsMade(); });
    } catch (const CapturePipelineError& error) {
        waitAfterFailedStart(pipeline, error);
        throw;
    } catch (const std::exception& error) {
        // The wrapped error serves only the waiting. The bare throw below passes on the original
        // exception, so the caller learns of the failure while the pipeline is already set up to
        // wait.
        waitAfterFailedStart(pipeline, {CaptureStage::defaultOutput, error.what()});
        throw;
    }
    // Earlier faults are forgotten before the watch for new ones starts, so they are not held
    // against the new path.
    pipeline.renderFaults.forgetFaults();
    pipeline.renderFaults.start();
    pipeline.health.watchNewPath(std::nullopt);
}

void CapturePipeline::release() {
    PipelineDuties& pipeline = duties();
    pipeline.soundListening.stopListening();
    pipeline.holds.end(SleepHoldEnd::stop, RebuildHoldEnd::stop);
    pipeline.parking.reset();
    // Thrown last, so that the listening, the holds and the parking have ended even when letting
    // go fails.
    if (const auto error = pipeline.letGo())
        throw *error;
}

bool CapturePipeline::restartManually() {
    // A rebuild that is already pending makes the request needless, and it is refused. True means
    // that a rebuild was requested, not that it is done.
    if (!isRunning() || !duties().mode.reactsToChanges() || isRebuildPending())
        return false;
    duties().rebuilds.requestRebuild(CaptureRebuildReason::manualRestart);
    return true;
}

bool CapturePipeline::listenForSound() {
    return duties().soundListening.listenForSound();
}

void CapturePipeline::willSleep() {
    PipelineDuties& pipeline = duties();
    if (!pipeline.mode.reactsToChanges())
        return;
    // Logged before the teardown, because the answer comes from the buses of the path that is
    // about to go.
    pipelineLog.notice("sleep hold: willSleep anotherProcessPlaying={}", anotherAppIsPlaying());
    pipeline.mode.isSuspendedForSystemSleep = true;
    pipeline.events.forgetAnnouncement();
    pipeline.parking.allowRecheck();
    pipeline.rebuilds.pauseForSleep();
    pipeline.stopMonitors();

    // The rebuild hold is ended first, and what it returns is handed to the sleep hold, which thus
    // begins before the path is torn down.
    pipeline.holds.sleep.begin(pipeline.holds.rebuild.endForSleep());
    if (const auto error = pipeline.path.teardown()) {
        // It stays suspended, so the wake still tries a rebuild.
        pipeline.holds.sleep.end(SleepHoldEnd::prepareFailed);
        const PendingRebuild burst = pipeline.rebuilds.pendingRebuild();
        pipeline.executor.recordRebuildFailure(CaptureRebuildReason::sleepWake, burst, *error);
        throw *error;
    }
}

void CapturePipeline::didWake() {
    PipelineDuties& pipeline = duties();
    pipeline.holds.sleep.noteWake();
    // The exchange reads and clears the flag in one step, so a second wake, or one without a
    // suspension before it, resumes nothing.
    if (std::exchange(pipeline.mode.isSuspendedForSystemSleep, false))
        pipeline.rebuilds.resumeAfterWake();
}

void CapturePipeline::suspendListenerForSleep() {
    duties().soundListening.suspendListenerForSleep();
}

void CapturePipeline::resumeListenerAfterWake() {
    duties().soundListening.resumeListenerAfterWake();
}

bool CapturePipeline::isRunning() const {
    return duties().path.isRunning();
}

bool CapturePipeline::followsDefaultOutput() const {
    return duties().mode.followsDefaultOutput;
}

bool CapturePipeline::isRebuildPending() const {
    return duties().rebuilds.isRebuildPending();
}

bool CapturePipeline::isListeningForSound() const {
    return duties().soundListening.isListeningForSound();
}

bool CapturePipeline::releaseIsIncomplete() const {
    return !duties().path.isReusable();
}

std::uint64_t CapturePipeline::abandonedRenderStorageCount() const {
    return duties().path.renderer().abandonedRenderStorageCount();
}

bool CapturePipeline::anotherAppIsPlaying() const {
    return duties().path.buses().anotherAppIsPlaying();
}

CaptureSnapshot CapturePipeline::snapshot() const {
    return duties().snapshot();
}

// A failed start becomes a report here and not an exception. A pipeline that already runs is
// measured as it is, because start() then returns at once, and nothing here stops it afterwards.
Task<CaptureDiagnosticsReport> CapturePipeline::runDiagnostics(double seconds) {
    try {
        start();
    } catch (const CapturePipelineError& error) {
        co_return DiagnosticsRun::reportFailedStart(duties(), error);
    } catch (const std::exception& error) {
        co_return DiagnosticsRun::reportFailedStart(duties(), CapturePipelineError(CaptureStage::ioProc, error.what()));
    }
    // The run is made before the wait and reports after it. It is built on this pipeline's duties,
    // so the pipeline has to outlive the task.
    const DiagnosticsRun run(duties(), seconds);
    co_await duties().scheduler.sleep(run.window());
    co_return run.report();
}

void CapturePipeline::setAppGain(const std::string& key, float gain) {
    duties().mixer.setAppGain(key, gain);
}

void CapturePipeline::setEverythingElseGain(float gain) {
    duties().mixer.setEverythingElseGain(gain);
}

void CapturePipeline::replaceMixerGains(const std::map<std::string, float>& gains,
                                        const std::vector<std::string>& preferredOrder, float everythingElseGain) {
    duties().mixer.replaceGains(gains, preferredOrder, everythingElseGain);
    // New gains may name an app that has no bus yet, so the topology is checked right away and a
    // rebuild requested if one is missing.
    refreshMixerTopology();
}

void CapturePipeline::refreshMixerTopology() {
    if (duties().mixer.checkForMissingBus())
        duties().rebuilds.requestRebuild(CaptureRebuildReason::mixerTopology);
}

std::vector<PolledMixerApp> CapturePipeline::pollMixerApps() {
    return duties().mixer.pollMixerApps();
}

// Reads the process list anew on each call and does not ask the path, so the answer can differ
// from what the present buses were built with.
AudioObjectList CapturePipeline::processObjects(const std::string& key) const {
    return readProcessObjects(duties().audio, key);
}

std::size_t CapturePipeline::mixerBusCount() const {
    return duties().path.buses().bindings().size();
}

std::vector<std::string> CapturePipeline::mixerBusAppKeys() const {
    return appKeysOf(duties().path.buses().bindings());
}

std::vector<std::string> CapturePipeline::mixerRecencyOrder() const {
    return duties().mixerState.recencyOrder;
}

std::vector<std::string> CapturePipeline::lastEvictedAppKeys() const {
    return duties().path.buses().lastResolution().evictedKeys;
}

std::uint64_t CapturePipeline::mixerPublicationDropCount() const {
    return duties().path.renderer().mixerPublicationDropCount();
}

void CapturePipeline::setMixerEnergyConsumer(bool active, MixerEnergyConsumer consumer) {
    duties().path.renderer().setMixerEnergyConsumer(active, consumer);
}

MixerEnergySnapshot CapturePipeline::mixerEnergySnapshot() const {
    const PipelineDuties& pipeline = duties();
    return MixerEnergySnapshot::read(pipeline.path.renderer().storage(), pipeline.path.buses().bindings(),
                                     pipeline.ledger.deviceRebuildCount());
}

void CapturePipeline::awaitMixerEnergy(std::optional<double> meanSquare) {
    duties().path.renderer().awaitMixerEnergy(meanSquare);
}

const std::shared_ptr<Doorbell>& CapturePipeline::mixerSoundBell() const {
    return duties().path.renderer().mixerSoundBell();
}

MixerProbeSample CapturePipeline::readMixerProbeSample() const {
    return duties().readMixerProbeSample();
}

std::vector<std::uint64_t> CapturePipeline::mixerProbeNonZeroCounts() const {
    std::vector<std::uint64_t> counts;
    // The range is a member of the temporary sample, which keeps the whole sample alive for the
    // loop. Each call takes its own sample, so these counts and mixerRejectedGainCount() can
    // describe different moments.
    for (const MixerProbeSample::Bus& bus : readMixerProbeSample().buses)
        counts.push_back(bus.nonZero);
    return counts;
}

std::uint64_t CapturePipeline::mixerRejectedGainCount() const {
    return readMixerProbeSample().rejectedGains;
}

}  // namespace lq
