/*
 * Routes what three kinds of listeners hear. A new default output becomes a request for a rebuild,
 * or a call to `serviceLeft_` while the audio service is away. A new process list first renews the
 * listeners on each process, then hands the newcomers to the own-output watch, and asks for a
 * rebuild only if the running path's buses are stale. The listeners on processes depend on the one
 * on the list and are removed along with it.
 */
#include "CaptureCore/Recovery/SystemListeners.h"

#include "CaptureCore/Devices/AudioQueries.h"
#include "CaptureCore/Pipeline/PipelineLog.h"
#include "CaptureCore/StatusChecks.h"

namespace lq {

SystemListeners::SystemListeners(AudioSystem& audio, const PipelineMode& mode, AudioPath& path,
                                 RebuildScheduler& rebuilds, OwnOutputWatch& ownOutput,
                                 std::function<void()> serviceLeft)
    : audio_(audio), mode_(mode), path_(path), rebuilds_(rebuilds), ownOutput_(ownOutput),
      serviceLeft_(std::move(serviceLeft)), defaultOutput_(audio), processList_(audio) {}

void SystemListeners::registerDefaultOutputListener() {
    const AudioStatus status =
        defaultOutput_.add(systemAudioObject, property::defaultOutputDevice, [this] { handleDefaultOutputChange(); });
    checkStatus(status, CaptureStage::defaultOutput, "default-output listener registration failed");
}

void SystemListeners::registerProcessListListener() {
    if (processList_.isRegistered())
        return;
    processList_.add(systemAudioObject, property::processes, [this] { handleProcessListChange(); });
    if (!processList_.isRegistered())
        return;
    // The list is read only once its listener is in place, so a process that appears in between is
    // not missed.
    const auto unwatched = refreshProcessOutputListeners();
    // What these processes did before they had a listener went unheard, so a running path is told
    // to ask about them.
    if (path_.isRunning())
        path_.buses().ownOutput().addAsks(unwatched);
}

void SystemListeners::removeProcessListListener() {
    processOutputs_.clear();
    processList_.abandon();
}

std::optional<CapturePipelineError> SystemListeners::removeAll() {
    removeProcessListListener();
    const AudioStatus status = defaultOutput_.remove();
    if (isRemoved(status))
        return std::nullopt;
    return CapturePipelineError(CaptureStage::defaultOutput,
                                withStatus("default-output listener removal failed", status));
}

void SystemListeners::renewAfterServiceRestart() {
    if (defaultOutput_.isRegistered()) {
        // Registering does nothing while a listener counts as registered, so the old one has to be
        // given up first.
        defaultOutput_.abandon();
        try {
            registerDefaultOutputListener();
        } catch (const CapturePipelineError& error) {
            // The failure ends here, so that the process list's listener is still renewed.
            pipelineLog.error("default-output listener re-registration failed: {}", error.description());
        }
    }
    if (processList_.isRegistered()) {
        removeProcessListListener();
        registerProcessListListener();
    }
}

void SystemListeners::handleDefaultOutputChange() {
    // Without the service there is no output to rebuild on, only a restart to wait for.
    if (isAudioServiceAway(audio_))
        serviceLeft_();
    else
        rebuilds_.requestRebuild();
}

void SystemListeners::handleProcessListChange() {
    if (const auto arrivals = refreshProcessOutputListeners(); !arrivals.empty())
        ownOutput_.processOutputsChanged(arrivals);
    // Processes come and go often, so a change alone is no reason to rebuild: the path must be
    // running, the mode must react to changes, and the buses must no longer fit the path's output.
    if (path_.isRunning() && mode_.reactsToChanges() && path_.buses().areStale(path_.output().uid))
        rebuilds_.requestRebuild(CaptureRebuildReason::processList);
}

// Brings the map in line with the system's list and returns only the additions. With listeners on
// 5 and 6 and a list of 6 and 7, it drops 5, leaves 6 alone and returns 7. A failed read counts as
// an empty list and drops them all.
std::set<AudioObjectID> SystemListeners::refreshProcessOutputListeners() {
    const AudioObjectList listed = audio_.get(systemAudioObject, property::processes).valueOr({});
    std::set<AudioObjectID> current(listed.begin(), listed.end());
    // If the own process cannot be found, `noAudioObject` is erased instead and the listed
    // processes stay.
    current.erase(audio_.processObject(audio_.host().processID).valueOr(noAudioObject));
    std::erase_if(processOutputs_, [&](const auto& entry) { return !current.contains(entry.first); });

    std::set<AudioObjectID> arrivals;
    for (const AudioObjectID process : current) {
        if (processOutputs_.contains(process))
            continue;
        PropertyListener listener(audio_);
        listener.add(process, property::processOutputDevices,
                     [this, process] { ownOutput_.processOutputsChanged({process}); });
        // A process whose listener failed is neither stored nor returned, so the next refresh
        // tries it again.
        if (listener.isRegistered()) {
            processOutputs_.emplace(process, std::move(listener));
            arrivals.insert(process);
        }
    }
    return arrivals;
}

}  // namespace lq
