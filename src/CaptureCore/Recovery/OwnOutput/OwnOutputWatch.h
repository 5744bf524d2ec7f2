#pragma once

#include "CaptureCore/Recovery/OwnOutput/OwnOutputRebuildBudget.h"
#include "CaptureCore/Recovery/OwnOutput/OwnOutputStartGuard.h"
#include "CaptureCore/Recovery/Rebuild/RebuildScheduler.h"

namespace lq {

/// Between builds: asks for a rebuild when a tapped process begins to play on another output, or one that was left
/// alone comes back.
class OwnOutputWatch {
public:
    OwnOutputWatch(const Scheduler& scheduler, AudioSystem& audio, const PipelineMode& mode, AudioPath& path,
                   RebuildScheduler& rebuilds);

    /// A path has just been built.
    void watchNewPath();

    /// These processes are new, or have changed their devices.
    void processOutputsChanged(const std::set<AudioObjectID>& changed);

    /// Once a second.
    void ownOutputTick();

private:
    [[nodiscard]] bool hasPathToWatch() const { return path_.isRunning() && mode_.reactsToChanges(); }
    [[nodiscard]] std::vector<MixerAudioProcess> readWithDevices(const std::set<AudioObjectID>& objects) const;
    [[nodiscard]] std::optional<OwnOutputState::OwnProcess> readOwnProcess() const;
    [[nodiscard]] bool isTapped(const MixerAudioProcess& process) const;

    void checkThatPathStarted();
    [[nodiscard]] bool hasOpenAsk();
    void requestOwnOutputRebuild(std::string_view reason);

    const Scheduler& scheduler_;
    AudioSystem& audio_;
    const PipelineMode& mode_;
    const AudioPath& path_;
    OwnOutputState& state_;
    RebuildScheduler& rebuilds_;

    OwnOutputStartGuard startGuard_;
    OwnOutputRebuildBudget budget_;
    std::optional<SuspendingInstant> refusalLoggedAt_;
};

}  // namespace lq
