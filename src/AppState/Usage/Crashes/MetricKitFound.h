#pragma once

#include "AppState/Usage/Crashes/CrashLocation.h"
#include "Platform/Crash/DiagnosticSource.h"

namespace lq {

/// One diagnostic, taken out of its payload.
struct MetricKitFound {
    CrashLocation::Kind kind{};
    std::string callStackTreeJSON;
    std::string build;
    WallTime begin;

    /// Crashes first, then hangs, CPU exceptions and disk-write exceptions.
    [[nodiscard]] static std::vector<MetricKitFound> collect(const DiagnosticPayload& payload);
};

/// Keeps diagnostics back until the crash scan has finished, because its watermark decides which of them are new.
class MetricKitHold {
public:
    /// Gives back those that need not wait.
    [[nodiscard]] std::vector<MetricKitFound> accept(std::vector<MetricKitFound> found);
    /// The scan has finished. Gives what was held, in the order of its arrival.
    [[nodiscard]] std::vector<MetricKitFound> release();
    void clear() { held_.clear(); }

private:
    std::vector<MetricKitFound> held_;
    bool scanFinished_ = false;
};

}  // namespace lq
