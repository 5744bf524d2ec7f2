#pragma once

#include "AppState/Usage/Crashes/CrashLocationScan.h"
#include "AppState/Usage/Crashes/CrashScanState.h"
#include "AppState/Usage/Crashes/MetricKitFound.h"
#include "AppState/Usage/Crashes/UsageRunStore.h"
#include "Lumaquintrel/Services/Usage/UsageLedger.h"
#include "Platform/Crash/MainImage.h"
#include "Platform/Runtime/Scheduler.h"

namespace lq {

/// Where word of crashes and hangs comes from.
struct CrashSources {
    std::filesystem::path reportsFolder;
    MainImage image;
    DiagnosticSource* diagnostics = nullptr;  ///< If there is one, it must outlive whoever is given it.
};

/// Finds out how earlier runs ended and where this one hangs, and counts each such event once.
class CrashCollector {
public:
    /// The scan keeps clear of the launch.
    static constexpr Duration scanDelay = 60s;

    /// Consent is asked for again after every wait.
    struct Owner {
        std::function<bool()> countsCrashes;
        std::function<bool()> countsAbnormalExits;
        std::function<void(const UsageLedger::Change&)> count;
    };

    CrashCollector(Scheduler& scheduler, Preferences& preferences, CrashSources sources, Owner owner);

    /// Marks this run as under way, and listens for diagnostics.
    void start();
    void stop();
    /// Nothing that has happened so far is ever to be reported.
    void disregardThePast();
    /// Sharing is allowed, but no check would carry a report: what happens meanwhile is not saved up for later.
    void moveWatermarkWhileIdle();
    void forgetPreviousRun() { previousStart_.reset(); }

    /// Once in a process.
    void startCrashScan();

private:
    Task<> scanAfterDelay();
    Task<> checkAbnormalExit();
    Task<> runCrashScan();
    void finishCrashScan(const std::optional<CrashLocationScan::Result>& result);
    void deliverFound(const DiagnosticPayload& payload);
    void processFound(const std::vector<MetricKitFound>& diagnostics);

    Scheduler& scheduler_;
    const CrashSources sources_;
    const Owner owner_;
    const UsageCrashScanStore scanStore_;
    const UsageRunStore runStore_;

    bool isStarted_ = false;
    std::optional<WallTime> previousStart_;  ///< Of a run that left its mark.
    MetricKitHold metricKitHold_;
    Subscription metricKit_;
    std::optional<Job> scanTask_;
};

}  // namespace lq
