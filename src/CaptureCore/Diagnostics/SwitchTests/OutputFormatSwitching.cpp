/*
 * Checks that a running pipeline rebuilds exactly once when its output device changes sample rate.
 * Each switch notes the rebuild count, sets the other rate on the device and polls until the count
 * has risen by one, sound flows and the device reports the new rate. A count that rises further
 * fails the switch at once. Pipeline errors are gathered in the report, and the rate is set back
 * whenever a device was found. The report then compares the counters from before the first change
 * with those read after a final pause.
 */
#include "CaptureCore/Diagnostics/SwitchTests/OutputFormatSwitching.h"

#include "CaptureCore/Devices/SystemDevices.h"
#include "CaptureCore/Diagnostics/SwitchTests/SwitchReportText.h"
#include "CaptureCore/Pipeline/CapturePipeline.h"
#include "CaptureCore/StatusChecks.h"
#include "CaptureEvents/CapturePipelineError.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace lq {
namespace {

constexpr auto stage = CaptureStage::streamFormat;

constexpr double lowRate = 44100;
constexpr double highRate = 48000;
constexpr double rateTolerance = 0.5;

constexpr auto pollInterval = 50ms;
/// A second rebuild for the same change shows within this time.
constexpr auto settleTime = 250ms;

// Rates are reported as floating point, so 44100.3 counts as 44100. The bound is strict: a
// difference of exactly 0.5 is already another rate.
bool isSameRate(double first, double second) {
    return std::abs(first - second) < rateTolerance;
}

// 44100 gives 48000, and anything else gives 44100, so repeated calls alternate between the two.
double otherRate(double rate) {
    return isSameRate(rate, lowRate) ? highRate : lowRate;
}

// Callbacks alone can deliver silence; a buffer that is not all zero is needed too. This is why a
// silent system runs into the timeout.
bool carriesSound(const CaptureSnapshot& snapshot) {
    return snapshot.isRunning && snapshot.callbackCount > 0 && snapshot.nonZeroBufferCount > 0;
}

/// Throws.
CaptureOutputDevice outputOf(AudioSystem& audio, const CaptureSnapshot& snapshot) {
    if (!snapshot.isRunning)
        throw CapturePipelineError(stage, "pipeline is not running");
    const auto devices = SystemDevices::outputDevices(audio);
    const auto device = std::ranges::find(devices, snapshot.deviceUID, &CaptureOutputDevice::uid);
    if (device == devices.end())
        throw CapturePipelineError(stage, "current output device is unavailable");
    // Returned by value, since the list it was found in ends with this function.
    return *device;
}

/// Changes one output's rate and waits for the pipeline to follow. What can fail throws `CapturePipelineError`.
struct RateSwitcher {
    Scheduler& scheduler;
    AudioSystem& audio;
    const CapturePipeline& pipeline;
    CaptureOutputDevice device;
    Duration timeout;

    [[nodiscard]] AudioResult<double> nominalRate() const { return audio.get(device.id, property::nominalSampleRate); }

    [[nodiscard]] std::vector<SampleRateRange> availableNominalSampleRates() const {
        // The size is queried first only for its status, so that a failure there gets a message of
        // its own.
        checkStatus(audio.itemCount(device.id, property::availableNominalSampleRates).status(), stage,
                    "available sample-rate size query failed");
        return checked(audio.get(device.id, property::availableNominalSampleRates), stage,
                       "available sample-rate query failed");
    }

    /// The rate to begin from, if the device is fit for the test.
    [[nodiscard]] double admittedRate() const {
        // An unreadable rate throws here, whereas later readings fall back to a substitute value.
        const double rate = checked(nominalRate(), stage, "nominal sample-rate query failed");
        if (!isSameRate(rate, lowRate) && !isSameRate(rate, highRate)) {
            throw CapturePipelineError(
                stage, fmt::format("initial rate must be 44100 or 48000 Hz; got {:.0f}", std::round(rate)));
        }
        const auto ranges = availableNominalSampleRates();
        // Both rates must lie in some range the device offers, though not in the same one:
        // separate ranges for 44100 and 48000 pass. Checking this before the first change keeps an
        // unfit device from being switched at all.
        for (const double wanted : {lowRate, highRate}) {
            if (std::ranges::none_of(ranges, [=](SampleRateRange range) { return range.contains(wanted); }))
                throw CapturePipelineError(stage, "output does not support both 44100 and 48000 Hz");
        }
        return rate;
    }

    Task<> switchTo(double rate) const {
        // Must be read before the rate is set. Read afterwards, it could already include the new
        // rebuild, and the wait would expect one more that never comes.
        const std::uint64_t expectedRebuildCount = pipeline.snapshot().deviceRebuildCount + 1;
        checkStatus(audio.set(device.id, property::nominalSampleRate, rate), stage,
                    "nominal sample-rate change failed");
        co_await waitForFormatRebuild(expectedRebuildCount, rate);
    }

    Task<> restore(double rate) const {
        // A rate that cannot be read is taken as already right, so nothing is set. Skipping the
        // change when the rates agree matters too: no rebuild would follow, and the wait would
        // time out.
        if (!isSameRate(nominalRate().valueOr(rate), rate))
            co_await switchTo(rate);
    }

    // Unlike a wait that sleeps first, this one tests the deadline before its first look, so a
    // timeout of zero fails at once.
    Task<> waitForFormatRebuild(std::uint64_t expectedRebuildCount, double rate) const {
        const Instant deadline = scheduler.now() + timeout;
        while (scheduler.now() < deadline) {
            const CaptureSnapshot snapshot = pipeline.snapshot();
            // With a count of 4 before the change, 5 is expected. A count of 6 throws here instead
            // of being polled until the deadline, since it can no longer match.
            refuseDuplicate("duplicate rebuild", expectedRebuildCount);
            // The count alone is not enough: the pipeline may have been rebuilt on another device,
            // or may not have sound yet. An unreadable rate becomes 0, which matches neither rate,
            // so polling goes on.
            if (snapshot.deviceRebuildCount == expectedRebuildCount && snapshot.deviceUID == device.uid &&
                carriesSound(snapshot) && isSameRate(nominalRate().valueOr(0), rate)) {
                // This pause is not held against the deadline. A switch recognised just before the
                // timeout still gets its full 250 ms and can succeed.
                co_await scheduler.sleep(settleTime);
                refuseDuplicate("duplicate rebuild after settling", expectedRebuildCount);
                co_return;
            }
            co_await scheduler.sleep(pollInterval);
        }
        throw CapturePipelineError(stage, timeoutDetail(rate));
    }

    void refuseDuplicate(std::string_view failure, std::uint64_t expectedRebuildCount) const {
        if (const std::uint64_t count = pipeline.snapshot().deviceRebuildCount; count > expectedRebuildCount)
            throw CapturePipelineError(stage,
                                       fmt::format("{}: expected {}, got {}", failure, expectedRebuildCount, count));
    }

    [[nodiscard]] std::string timeoutDetail(double rate) const {
        const CaptureSnapshot snapshot = pipeline.snapshot();
        return fmt::format("recovery timeout at {:.0f} Hz; physical={:.0f}Hz dsp={:.0f}Hz rebuilds={} callbacks={} "
                           "nonZero={} lastError={}",
                           std::round(rate), std::round(nominalRate().valueOr(0)), std::round(snapshot.sampleRate),
                           snapshot.deviceRebuildCount, snapshot.callbackCount, snapshot.nonZeroBufferCount,
                           snapshot.lastDeviceRebuildError.value_or("none"));
    }
};

}  // namespace

// `std::cmp_equal` compares the unsigned rebuild count with the signed switch count by value,
// without a sign conversion. Starting from 48000, two switches end on 48000 again, the restore
// does nothing and the counts are 2 and 2.
bool CaptureFormatSwitchTestReport::passed() const {
    return completedSwitches == requestedSwitches && std::cmp_equal(rebuildCount, completedSwitches) &&
           observedDropouts == 0 && observedRenderFaults == 0 && originalRateRestored && carriesSound(finalSnapshot) &&
           failures.empty();
}

std::string CaptureFormatSwitchTestReport::text() const {
    const SwitchReportText report{
        .title = "Lumaquintrel — Output Format Rebuild Test",
        .generatedAt = generatedAt,
        .passed = passed(),
        .findings = {
            switchesLine(completedSwitches, requestedSwitches, rebuildCount),
            fmt::format("Rates: initial={:.0f}Hz final={:.0f}Hz restored={}", std::round(initialSampleRate),
                        std::round(finalSampleRate), originalRateRestored),
            fmt::format("Observed counters: dropouts={} renderFaults={}", observedDropouts, observedRenderFaults)}};
    return report.endingWith(finalSnapshot, failures);
}

Task<CaptureFormatSwitchTestReport> runOutputFormatRebuildTest(Scheduler& scheduler, AudioSystem& audio,
                                                               const CapturePipeline& pipeline, int switches,
                                                               Duration timeout) {
    // The baseline for every difference in the report, so it is taken before the device is looked
    // up or changed.
    const CaptureSnapshot before = pipeline.snapshot();
    CaptureFormatSwitchTestReport report;
    report.requestedSwitches = std::max(switches, 1);
    report.initialSampleRate = before.sampleRate;

    // Stays empty when the pipeline is not running or its device is not found. The restore and the
    // final reading both test for that.
    std::optional<RateSwitcher> switcher;
    try {
        switcher.emplace(RateSwitcher{scheduler, audio, pipeline, outputOf(audio, before), timeout});
        // Replaces the pipeline's rate with the one the device itself reports, which is the one
        // that must be restored.
        report.initialSampleRate = switcher->admittedRate();
        // The rate moves on before each switch, so from 44100 the targets are 48000, 44100, 48000
        // and so on. The count rises only after a wait has succeeded.
        for (double rate = report.initialSampleRate; report.completedSwitches < report.requestedSwitches;) {
            rate = otherRate(rate);
            co_await switcher->switchTo(rate);
            ++report.completedSwitches;
        }
    } catch (const CapturePipelineError& error) {
        report.failures.push_back(error.description());
    }

    // A separate block, because `co_await` is not allowed in a catch block; it also lets a failed
    // restore be reported beside the failure that ended the loop.
    try {
        if (switcher)
            co_await switcher->restore(report.initialSampleRate);
    } catch (const CapturePipelineError& error) {
        report.failures.push_back("original sample-rate restore failed: " + error.description());
    }

    co_await scheduler.sleep(pauseBeforeFinalReading);
    const CaptureSnapshot after = pipeline.snapshot();
    // The device's own reading is preferred; the pipeline's rate stands in when there is no
    // switcher or the reading fails.
    report.finalSampleRate = switcher ? switcher->nominalRate().valueOr(after.sampleRate) : after.sampleRate;
    report.originalRateRestored = isSameRate(report.finalSampleRate, report.initialSampleRate);
    if (!report.originalRateRestored)
        report.failures.emplace_back("original sample rate was not restored");

    report.generatedAt = scheduler.wallTime();
    // The restore is included: a count of 4 before and 7 after gives 3, even if only two switches
    // were completed.
    report.rebuildCount = after.deviceRebuildCount - before.deviceRebuildCount;
    report.observedDropouts = after.dropoutCount - before.dropoutCount;
    report.observedRenderFaults = after.renderFaultCount - before.renderFaultCount;
    report.finalSnapshot = after;
    co_return report;
}

}  // namespace lq
