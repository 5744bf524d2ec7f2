/*
 * Flattens a diagnostic payload into one list, and holds such lists back until the crash scan is
 * done. accept queues what arrives before release and hands it straight back afterwards.
 */
#include "AppState/Usage/Crashes/MetricKitFound.h"

#include <utility>

namespace lq {

std::vector<MetricKitFound> MetricKitFound::collect(const DiagnosticPayload& payload) {
    std::vector<MetricKitFound> found;
    const auto take = [&](CrashLocation::Kind kind, const std::vector<Diagnostic>& diagnostics) {
        for (const Diagnostic& diagnostic : diagnostics)
            found.push_back({kind, diagnostic.callStackTreeJSON, diagnostic.build, payload.begin});
    };
    take(CrashLocation::Kind::crash, payload.crashes);
    take(CrashLocation::Kind::hang, payload.hangs);
    take(CrashLocation::Kind::cpu, payload.cpuExceptions);
    take(CrashLocation::Kind::disk, payload.diskWriteExceptions);
    return found;
}

std::vector<MetricKitFound> MetricKitHold::accept(std::vector<MetricKitFound> found) {
    if (scanFinished_)
        return found;
    held_.insert(held_.end(), found.begin(), found.end());
    return {};
}

std::vector<MetricKitFound> MetricKitHold::release() {
    scanFinished_ = true;
    // The exchange leaves the queue empty, so a second release gives nothing that was given
    // before.
    return std::exchange(held_, {});
}

}  // namespace lq
