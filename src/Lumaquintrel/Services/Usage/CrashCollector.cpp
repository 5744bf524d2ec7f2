/*
 * Gathers crash facts from three places, the run mark left by the last process, the crash reports
 * on disk and diagnostic payloads, and passes them on through owner_.count. One delayed task
 * checks the run mark first, then scans the reports, then lets go of held diagnostics. Payloads
 * may arrive before or after that. The stored scan state, with its watermark, decides from when on
 * events count, and it is loaded afresh after a wait because the answers may have changed
 * meanwhile.
 */
#include "Lumaquintrel/Services/Usage/CrashCollector.h"

#include "AppState/Usage/Crashes/MetricKitLocation.h"
#include "Platform/Runtime/InBackground.h"

namespace lq {

CrashCollector::CrashCollector(Scheduler& scheduler, Preferences& preferences, CrashSources sources, Owner owner)
    : scheduler_(scheduler), sources_(std::move(sources)), owner_(std::move(owner)), scanStore_(preferences),
      runStore_(preferences) {}

void CrashCollector::start() {
    if (std::exchange(isStarted_, true))
        return;
    // Must come before markRunning, which puts this run's start in the same store.
    previousStart_ = runStore_.previousStart();
    runStore_.markRunning(scheduler_.wallTime());
    if (sources_.diagnostics)
        metricKit_ = sources_.diagnostics->subscribe(std::bind_front(&CrashCollector::deliverFound, this));
}

void CrashCollector::stop() {
    if (!std::exchange(isStarted_, false))
        return;
    metricKit_ = {};
    metricKitHold_.clear();
    forgetPreviousRun();
    // Without a mark, the next start has no previous run to judge.
    runStore_.clear();
}

void CrashCollector::disregardThePast() {
    CrashScanState state = scanStore_.load();
    if (!state.isTurnedOff)
        state.watermark = scheduler_.wallTime();
    scanStore_.save(state);
    metricKitHold_.clear();
}

void CrashCollector::moveWatermarkWhileIdle() {
    CrashScanState state = scanStore_.load();
    if (state.moveWatermark(scheduler_.wallTime()))
        scanStore_.save(state);
}

void CrashCollector::startCrashScan() {
    // scanTask_ is never reset, so a second call does nothing, but a call refused for lack of
    // consent leaves a later one free to start the scan.
    if (!scanTask_ && owner_.countsCrashes())
        scanTask_ = scheduler_.spawn(scanAfterDelay());
}

Task<> CrashCollector::scanAfterDelay() {
    co_await scheduler_.sleep(scanDelay);
    co_await checkAbnormalExit();
    co_await runCrashScan();
}

Task<> CrashCollector::checkAbnormalExit() {
    // Taken out of the member, so one earlier run is judged at most once.
    const std::optional<WallTime> start = std::exchange(previousStart_, std::nullopt);
    if (!start || !owner_.countsAbnormalExits())
        co_return;
    const auto listReports = [folder = sources_.reportsFolder] { return CrashReportFile::list(folder); };
    const auto reports = co_await inBackground(scheduler_, listReports);
    if (reports && owner_.countsAbnormalExits() && UsageAbnormalExit::isAbnormal(*start, *reports))
        owner_.count([](UsageTally& tally) { raiseCount(tally.abnormalExits); });
}

Task<> CrashCollector::runCrashScan() {
    if (!owner_.countsCrashes())
        co_return;
    CrashScanState state = scanStore_.load();
    const std::optional<WallTime> since = state.beginReading(scheduler_.wallTime());
    // Stored before the wait, so that a run ending in mid-scan leaves the reading on record as
    // begun.
    scanStore_.save(state);
    if (since) {
        const std::optional<WallTime> storedWatermark = scanStore_.load().watermark;
        const auto scan = [folder = sources_.reportsFolder, since] {
            return CrashLocationScan::scanReports(folder, *since);
        };
        const auto result = co_await inBackground(scheduler_, scan);
        // If the user said yes anew meanwhile, these crashes are from before that yes.
        finishCrashScan(scanStore_.load().watermark == storedWatermark ? result : std::nullopt);
    }
    // Reached even when no reading was due, and after finishCrashScan has saved, since
    // processFound judges by the stored state.
    processFound(metricKitHold_.release());
}

void CrashCollector::finishCrashScan(const std::optional<CrashLocationScan::Result>& result) {
    CrashScanState state = scanStore_.load();
    // An empty result still ends the reading that was begun, only without a new watermark.
    state.finishReading(result ? std::optional{result->watermark} : std::nullopt);
    scanStore_.save(state);
    if (!result || result->count == 0 || !owner_.countsCrashes())
        return;
    owner_.count([&](UsageTally& tally) {
        raiseCount(tally.crashes, result->count);
        for (const std::string& location : result->locations)
            tally.noteCrashAt(location);
    });
}

void CrashCollector::deliverFound(const DiagnosticPayload& payload) {
    if (owner_.countsCrashes())
        processFound(metricKitHold_.accept(MetricKitFound::collect(payload)));
}

void CrashCollector::processFound(const std::vector<MetricKitFound>& diagnostics) {
    if (diagnostics.empty() || !owner_.countsCrashes())
        return;
    const CrashScanState state = scanStore_.load();
    owner_.count([&](UsageTally& tally) {
        for (const MetricKitFound& found : diagnostics) {
            if (!MetricKitLocation::accepts(found.begin, state))
                continue;
            // No location means no count for this one; the others go on.
            if (const std::optional<std::string> location = MetricKitLocation::location(found, sources_.image))
                MetricKitLocation::record(*location, found.kind, tally);
        }
    });
}

}  // namespace lq
