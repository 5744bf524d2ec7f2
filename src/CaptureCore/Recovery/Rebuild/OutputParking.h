#pragma once

#include "CaptureCore/Pipeline/Path/AudioPath.h"
#include "CaptureCore/Pipeline/PipelineEvents.h"
#include "CaptureCore/Pipeline/PipelineMode.h"
#include "CaptureCore/Recovery/Holds/TapHolds.h"

namespace lq {

/// Where no path can be built, it waits for the output's format to change instead of trying again and again.
class OutputParking {
public:
    /// `requestRecheck` asks for a rebuild: the output has become usable before it could be watched.
    OutputParking(AudioSystem& audio, const PipelineMode& mode, AudioPath& path, TapHolds& holds,
                  PipelineEvents& events, std::function<void()> requestRecheck);

    /// Stays on the output that the last build refused, and tells the owner once.
    void park(const UnsupportedOutput& reason);

    /// Watches the default output after a start (no reason) or a rebuild that failed, once for each distinct failure.
    void watchAfterFailure(std::optional<CaptureRebuildReason> rebuildReason, const CapturePipelineError& error);

    /// Whatever goes wrong next is news again.
    void reset();
    void forgetWatchedFailure() { lastWatchedFailure_.reset(); }
    void allowRecheck() { parkRecheckUsed_ = false; }

private:
    [[nodiscard]] bool beginWatching(AudioObjectID device);
    void logPark(const UnsupportedOutput& reason, bool isWatching) const;

    AudioSystem& audio_;
    const PipelineMode& mode_;
    AudioPath& path_;
    TapHolds& holds_;
    PipelineEvents& events_;
    std::function<void()> requestRecheck_;

    std::optional<std::string> lastWatchedFailure_;
    bool parkRecheckUsed_ = false;  ///< Keeps a device that says one thing and does another from causing a loop.
};

}  // namespace lq
