#pragma once

#include "AppState/Rules/Launch/PerformanceRunPaths.h"
#include "Lumaquintrel/Audio/AudioController.h"
#include "Platform/Runtime/Job.h"

namespace lq {

/// "--performance-test": equalizes with a state file of its own, measures the path, and prints the report. It has
/// neither window nor status item, and does not ask for the agreement.
class PerformanceTest {
public:
    enum ExitStatus { passed = 0, failed = 1, refused = 2 };

    struct Options {
        PerformanceRunPaths paths;
        double diagnosticsSeconds = SoundStatus::defaultDiagnosticsSeconds;

        /// None when a switch is refused, which has then been said on standard output.
        [[nodiscard]] static std::optional<Options> parse(std::span<const std::string> arguments);
    };

    [[nodiscard]] static bool isRequested(std::span<const std::string> arguments);

    /// Begins in the scheduler's first turn, and calls `onFinished` when the path is released again.
    PerformanceTest(Scheduler& scheduler, AudioSystem& audio, Preferences& preferences, Options options,
                    std::function<void()> onFinished);

    /// A run that was interrupted has failed.
    [[nodiscard]] ExitStatus exitStatus() const { return exitStatus_; }

private:
    Task<> run(std::function<void()> onFinished);
    Task<CaptureDiagnosticsReport> measure();
    void publish(const CaptureDiagnosticsReport& report);

    Options options_;
    std::string operatingSystemVersion_;
    AudioController audio_;
    ExitStatus exitStatus_ = failed;
    Job job_;
};

}  // namespace lq
