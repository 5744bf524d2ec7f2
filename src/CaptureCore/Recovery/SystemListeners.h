#pragma once

#include "CaptureCore/Recovery/OwnOutput/OwnOutputWatch.h"
#include "Platform/Audio/PropertyListener.h"

namespace lq {

/// The listeners that a pipeline has while it follows the default output: on that output's identity, on the list of
/// processes, and on the devices of each process. They turn what they hear into requests for a rebuild, except that
/// the default output that goes with the audio service itself is told to `serviceLeft`.
class SystemListeners {
public:
    SystemListeners(AudioSystem& audio, const PipelineMode& mode, AudioPath& path, RebuildScheduler& rebuilds,
                    OwnOutputWatch& ownOutput, std::function<void()> serviceLeft);

    // Each does nothing while its listener is registered.

    /// Throws.
    void registerDefaultOutputListener();
    /// A failure is passed over: the path plays without it, and the next build tries again.
    void registerProcessListListener();

    void removeProcessListListener();
    /// Removes both. The default output's listener stays when its removal fails.
    std::optional<CapturePipelineError> removeAll();

    /// Registers afresh those that are registered.
    void renewAfterServiceRestart();

    [[nodiscard]] bool listensToDefaultOutput() const { return defaultOutput_.isRegistered(); }

private:
    void handleDefaultOutputChange();
    void handleProcessListChange();
    /// Answers the processes that were not listened to before.
    std::set<AudioObjectID> refreshProcessOutputListeners();

    AudioSystem& audio_;
    const PipelineMode& mode_;
    AudioPath& path_;
    RebuildScheduler& rebuilds_;
    OwnOutputWatch& ownOutput_;
    std::function<void()> serviceLeft_;

    PropertyListener defaultOutput_;
    PropertyListener processList_;
    std::map<AudioObjectID, PropertyListener> processOutputs_;
};

}  // namespace lq
