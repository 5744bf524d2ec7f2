/*
 * Checks that a running pipeline follows the system's default output from device to device. The
 * test finds the device the pipeline is on, picks a pair, moves the default between the two and
 * polls pipeline snapshots until playback shows on the target or time runs out. A pipeline error
 * before the first move leaves the task as an exception; from then on it becomes an entry in the
 * report, so the restore and the final reading are still reached. The verdict joins the switch
 * count, the restore flag, the last snapshot and the list of failures.
 */
#include "CaptureCore/Diagnostics/SwitchTests/DefaultOutputSwitching.h"

#include "CaptureCore/Devices/AudioQueries.h"
#include "CaptureCore/Devices/SystemDevices.h"
#include "CaptureCore/Diagnostics/SwitchTests/SwitchReportText.h"
#include "CaptureCore/Pipeline/CapturePipeline.h"
#include "CaptureEvents/CapturePipelineError.h"
#include "Platform/Text/Folding.h"

#include <fmt/format.h>

#include <algorithm>

namespace lq {
namespace {

constexpr auto stage = CaptureStage::defaultOutput;
constexpr auto pollInterval = 25ms;

using Devices = std::vector<CaptureOutputDevice>;

struct OutputDevicePair {
    CaptureOutputDevice first;
    CaptureOutputDevice second;
    bool usedRequiredPair = false;
};

// The first match in list order wins, and null means no name matched. The pointer reaches into
// `devices`, so that list must stay alive and unchanged while it is used.
const CaptureOutputDevice* firstNamed(const Devices& devices, std::string_view word) {
    const auto found = std::ranges::find_if(
        devices, [&](const CaptureOutputDevice& device) { return containsIgnoringCase(device.name, word); });
    return found == devices.end() ? nullptr : &*found;
}

/// Throws when there is no pair.
OutputDevicePair choosePair(const Devices& devices, const CaptureOutputDevice& original,
                            bool requireAirPodsSpeakerPair) {
    const CaptureOutputDevice* airPods = firstNamed(devices, "AirPods");
    const CaptureOutputDevice* speakers = firstNamed(devices, "Speakers");
    // A single device whose name holds both words is found by both searches; comparing the
    // addresses keeps it from being paired with itself. Speakers come first, so the first counted
    // switch goes to the AirPods.
    if (airPods && speakers && airPods != speakers)
        return {*speakers, *airPods, true};

    // A copy, because the full list is still needed for the error text below. Without the erase
    // the original could be chosen as its own partner.
    Devices others = devices;
    std::erase(others, original);
    if (!requireAirPodsSpeakerPair && !others.empty()) {
        // With the original A and the others B and "C Speakers", the pair is A and C; if no other
        // name matched, it would be A and B. The flag keeps its default of false.
        const CaptureOutputDevice* otherSpeakers = firstNamed(others, "Speakers");
        return {original, otherSpeakers ? *otherSpeakers : others.front()};
    }

    std::vector<std::string> names;
    std::ranges::transform(devices, std::back_inserter(names), &CaptureOutputDevice::name);
    const std::string_view need =
        requireAirPodsSpeakerPair ? "AirPods and speakers must both be connected" : "two output devices are required";
    throw CapturePipelineError(stage, fmt::format("{}; available: {}", need, fmt::join(names, ", ")));
}

// A pipeline can be running before its first callback, so the callback count is what shows that
// audio moves. One render fault in the snapshot is enough to fail.
bool playsCleanly(const CaptureSnapshot& snapshot) {
    return snapshot.isRunning && snapshot.callbackCount > 0 && snapshot.renderFaultCount == 0;
}

/// Moves the default output and waits for the pipeline to follow. Its tasks throw `CapturePipelineError`.
struct OutputSwitcher {
    Scheduler& scheduler;
    AudioSystem& audio;
    const CapturePipeline& pipeline;
    Duration timeout;

    [[nodiscard]] bool playsOn(const CaptureOutputDevice& target) const {
        // The device and the counters are read from one snapshot, so they are judged together and
        // not from two different moments.
        const CaptureSnapshot snapshot = pipeline.snapshot();
        return snapshot.deviceUID == target.uid && playsCleanly(snapshot);
    }

    Task<> switchAndWait(const CaptureOutputDevice& target) const {
        // If the pipeline already plays cleanly on the target, the default is not touched and no
        // poll interval is spent.
        if (playsOn(target))
            co_return;
        SystemDevices::setDefaultOutputDevice(audio, target);
        co_await waitFor(target);
    }

    /// A pipeline that never followed a switch still plays on the original, so that says nothing about the default.
    Task<> restore(const CaptureOutputDevice& original) const {
        SystemDevices::setDefaultOutputDevice(audio, original);
        co_await waitFor(original);
    }

    Task<> waitFor(const CaptureOutputDevice& target) const {
        const Instant deadline = scheduler.now() + timeout;
        // It sleeps before it looks, so even a timeout of zero gets one look, after 25 ms. With 60
        // ms the looks come at about 25, 50 and 75 ms: the deadline is tested only after a look
        // has failed.
        do {
            co_await scheduler.sleep(pollInterval);
            if (playsOn(target))
                co_return;
        } while (scheduler.now() < deadline);

        // Taken anew, so that the message shows the state at the moment of giving up.
        const CaptureSnapshot snapshot = pipeline.snapshot();
        throw CapturePipelineError(
            stage, fmt::format("timed out waiting for {}; running={}, current={}, callbacks={}, renderFaults={}, "
                               "lastError={}",
                               target.name, snapshot.isRunning, snapshot.deviceName, snapshot.callbackCount,
                               snapshot.renderFaultCount, snapshot.lastDeviceRebuildError.value_or("none")));
    }
};

std::string_view nameOr(const std::optional<CaptureOutputDevice>& device, std::string_view fallback) {
    return device ? std::string_view(device->name) : fallback;
}

}  // namespace

// An error in the switching loop leaves the completed count short and also adds a failure. The
// final snapshot is judged separately, since playback may stop after the last wait succeeded.
bool CaptureDeviceSwitchTestReport::passed() const {
    return completedSwitches == requestedSwitches && originalDeviceRestored && playsCleanly(finalSnapshot) &&
           failures.empty();
}

std::string CaptureDeviceSwitchTestReport::text() const {
    const SwitchReportText report{
        .title = "Lumaquintrel — Default Output Switch Test",
        .generatedAt = generatedAt,
        .passed = passed(),
        .findings = {fmt::format("Pair: {} ↔ {} | requiredAirPodsSpeakers={}", nameOr(firstTestDevice, "unavailable"),
                                 nameOr(secondTestDevice, "unavailable"), usedRequiredAirPodsSpeakerPair),
                     switchesLine(completedSwitches, requestedSwitches, rebuildCount),
                     fmt::format("Restore: original={} restored={} final={}", nameOr(originalDevice, "unknown"),
                                 originalDeviceRestored, finalSnapshot.deviceName)}};
    return report.endingWith(finalSnapshot, failures);
}

Task<CaptureDeviceSwitchTestReport> runDefaultOutputSwitchTest(Scheduler& scheduler, AudioSystem& audio,
                                                               const CapturePipeline& pipeline, int switches,
                                                               bool requireAirPodsSpeakerPair,
                                                               Duration timeoutPerSwitch) {
    // Must come before anything is moved: its device becomes the one to restore, and its rebuild
    // count is the baseline for the report.
    const CaptureSnapshot before = pipeline.snapshot();
    const Devices devices = SystemDevices::outputDevices(audio);
    // This iterator is used until the end of the task, so `devices` must not be changed after this
    // point.
    const auto original = std::ranges::find(devices, before.deviceUID, &CaptureOutputDevice::uid);
    if (original == devices.end())
        throw CapturePipelineError(stage, "current default output is missing from the device list");
    const OutputDevicePair pair = choosePair(devices, *original, requireAirPodsSpeakerPair);

    CaptureDeviceSwitchTestReport report;
    // A request for 0 or -3 switches becomes 1, so the loop below runs at least once.
    report.requestedSwitches = std::max(switches, 1);
    report.usedRequiredAirPodsSpeakerPair = pair.usedRequiredPair;
    report.originalDevice = *original;
    report.firstTestDevice = pair.first;
    report.secondTestDevice = pair.second;

    const OutputSwitcher switcher{scheduler, audio, pipeline, timeoutPerSwitch};
    try {
        // Brings the pipeline to the first device, so that the first counted switch, to the
        // second, is a real change. This move is not counted as a switch, though a rebuild it
        // causes is in the rebuild count.
        co_await switcher.switchAndWait(pair.first);
        while (report.completedSwitches < report.requestedSwitches) {
            // Three switches go to second, first, second.
            const CaptureOutputDevice& target = report.completedSwitches % 2 == 0 ? pair.second : pair.first;
            co_await switcher.switchAndWait(target);
            ++report.completedSwitches;
        }
    } catch (const CapturePipelineError& error) {
        report.failures.push_back(error.description());
    }

    // This stands after the handler and not inside it, because `co_await` is not allowed in a
    // catch block. It runs whether or not the switching failed.
    try {
        co_await switcher.restore(*original);
    } catch (const CapturePipelineError& error) {
        report.failures.push_back("original output restore failed: " + error.description());
    }

    co_await scheduler.sleep(pauseBeforeFinalReading);
    const CaptureSnapshot after = pipeline.snapshot();
    const auto systemDefault = findDefaultOutputDevice(audio);
    report.originalDeviceRestored =
        after.isRunning && after.deviceUID == original->uid && systemDefault && systemDefault->uid == original->uid;
    // When the restore above has thrown, this adds a second entry for the same trouble, one with
    // the cause and one with the outcome.
    if (!report.originalDeviceRestored)
        report.failures.emplace_back("original default output was not restored");

    report.generatedAt = scheduler.wallTime();
    report.rebuildCount = after.deviceRebuildCount - before.deviceRebuildCount;
    report.finalSnapshot = after;
    co_return report;
}

}  // namespace lq
