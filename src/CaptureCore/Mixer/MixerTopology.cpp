/*
 * Creates, checks and destroys the taps and the aggregate that carry apps on separate buses.
 * `buildWithFallback` tries the app buses first and, on a failure or a defect, destroys them and
 * builds bus 0 alone. Each try is one `Attempt`, which creates the include taps, then the system
 * tap that must exclude their processes, then the aggregate over all of them, and finally reads
 * the result back. The fallback may start only once the abandoned objects are gone, so a failed
 * `unwind` ends the whole build. `destroyBusTaps` takes down the taps of given bindings and
 * reports those that remain.
 */
#include "CaptureCore/Mixer/MixerTopology.h"

#include "CaptureCore/Devices/TapChannelAttribution.h"
#include "CaptureCore/Devices/VerifiedDestruction.h"
#include "CaptureCore/Mixer/MixerTopologyLatch.h"
#include "CaptureCore/Mixer/TopologyReadBack.h"
#include "CaptureCore/StatusChecks.h"

#include <fmt/core.h>

#include <algorithm>

namespace lq::MixerTopology {
namespace {

std::vector<AudioObjectID> tapsOf(std::span<const MixerBusBinding> bindings) {
    std::vector<AudioObjectID> taps;
    for (const MixerBusBinding& binding : bindings) {
        taps.push_back(binding.tapID);
    }
    return taps;
}

/// One try at a topology. A tap is in `outcome_.buses` from the moment it exists, so a failure can unwind them all.
class Attempt {
public:
    Attempt(AudioObjectID ownProcess, MixerTopologyHost& host) : ownProcess_(ownProcess), host_(host) {}

    // Callable only on a temporary, because it moves the outcome out and leaves the attempt spent.
    MixerTopologyOutcome run(std::span<const MixerAppBus> appBuses, std::span<const AudioObjectID> leftAlone) && {
        try {
            createIncludeTaps(appBuses);
            createSystemTap(leftAlone);
            createAggregate();
        } catch (...) {
            // If this throws, its `MixerTopologyUnwindFailure` replaces the original error, which
            // tells `buildOrDegrade` not to go on.
            unwind(tapsOf(outcome_.buses), host_);
            throw;
        }
        // Outside the `try`, because a defect is a result and not a failure: the topology stays
        // up, and the caller decides whether to unwind it.
        verify();
        if (!dropped_.keys.empty()) {
            outcome_.degradation = std::move(dropped_);
        }
        return std::move(outcome_);
    }

private:
    /// An app that cannot have a bus never fails the build: it stays on bus 0.
    void createIncludeTaps(std::span<const MixerAppBus> appBuses) {
        const Partition partition = partitionBuses(appBuses);
        for (const ParkedBus& bus : partition.parked) {
            drop(bus.key, fmt::format("{}: {}", bus.key, bus.reason));
        }
        for (const MixerAppBus& bus : partition.accepted) {
            try {
                const AudioObjectID tap = host_.createIncludeTap(bus.processObjects, bus.key);
                outcome_.buses.push_back({.appKey = bus.key, .tapID = tap});
                // Only apps whose tap exists are listed here. The system tap excludes just these,
                // so a dropped app is still heard on bus 0.
                created_.push_back(bus);
            } catch (const std::exception& error) {
                drop(bus.key, error.what());
            }
        }
    }

    void drop(const std::string& key, const std::string& why) {
        dropped_.keys.push_back(key);
        dropped_.detail += dropped_.detail.empty() ? why : ", " + why;
    }

    void createSystemTap(std::span<const AudioObjectID> leftAlone) {
        try {
            exclusions_ = systemTapExclusions(ownProcess_, created_, leftAlone);
            const AudioObjectID tap = host_.createSystemTap(exclusions_);
            // Bus 0 goes to the front although its tap is created last; the list order becomes the
            // order of the aggregate's taps.
            outcome_.buses.insert(outcome_.buses.begin(), {.tapID = tap});
            outcome_.leftAloneObjects.assign(leftAlone.begin(), leftAlone.end());
        } catch (const std::exception&) {
            // With nobody left alone there is nothing more to give up, so the error is final. This
            // also limits the recursion to one retry.
            if (leftAlone.empty()) {
                throw;
            }
            // Taking those processes off their own outputs is better than no sound path at all.
            createSystemTap({});
        }
    }

    void createAggregate() {
        std::vector<std::string> tapUIDs;
        for (MixerBusBinding& bus : outcome_.buses) {
            bus.tapUID = host_.tapUID(bus.tapID);
            // Taken before the UID is added, so bus 0 gets position 0 and the first app bus 1.
            // `busChannelOffsets` derives the channels from it.
            bus.tapListPosition = static_cast<int>(tapUIDs.size());
            tapUIDs.push_back(bus.tapUID);
        }
        host_.createAggregate(tapUIDs);
    }

    void verify() {
        MixerTopologyVerification& verification = outcome_.verification;
        verification.exclusionObjectCount = static_cast<int>(exclusions_.size());
        verification.includeTapCount = static_cast<int>(created_.size());
        // Bus 0 alone is not read back, so the fallback build cannot be turned down for a defect.
        if (!created_.empty()) {
            verification.coverage = MixerTopologyVerification::Coverage::ran;
            verification.defects = readTopologyBack(outcome_.buses, exclusions_, created_, host_);
        }
    }

    const AudioObjectID ownProcess_;
    MixerTopologyHost& host_;
    std::vector<MixerAppBus> created_;
    std::vector<AudioObjectID> exclusions_;
    TopologyDegradation::DroppedBuses dropped_;
    MixerTopologyOutcome outcome_;
};

MixerTopologyOutcome buildOrDegrade(AudioObjectID ownProcess, std::span<const MixerAppBus> appBuses,
                                    std::span<const AudioObjectID> leftAlone, bool latched, MixerTopologyHost& host) {
    // Without app buses there is nothing simpler to fall back to, so an error goes straight to the
    // caller.
    if (appBuses.empty()) {
        return build(ownProcess, {}, leftAlone, host);
    }

    TopologyDegradation::GlobalOnly fallback{.latched = latched};
    if (latched) {
        fallback.detail = fmt::format("latched after {} consecutive verification failures for this selection on this "
                                      "output; change the selection or the output device to retry",
                                      MixerTopologyLatch::failuresToLatch);
    } else {
        try {
            MixerTopologyOutcome outcome = build(ownProcess, appBuses, leftAlone, host);
            if (outcome.verification.defects.empty()) {
                return outcome;
            }
            // The defective topology is still live, and its taps are muted, so it has to go before
            // bus 0 is built anew.
            unwind(tapsOf(outcome.buses), host);
            fallback.detail = outcome.verification.summary();
        } catch (const MixerTopologyUnwindFailure&) {
            throw;
        } catch (const std::exception& error) {
            fallback.detail = error.what();
        }
    }

    MixerTopologyOutcome outcome = build(ownProcess, {}, leftAlone, host);
    outcome.degradation = std::move(fallback);
    return outcome;
}

}  // namespace

MixerTopologyOutcome buildWithFallback(AudioObjectID ownProcess, std::span<const MixerAppBus> appBuses,
                                       std::span<const AudioObjectID> leftAlone, bool latched,
                                       MixerTopologyHost& host) {
    try {
        return buildOrDegrade(ownProcess, appBuses, leftAlone, latched, host);
    } catch (const MixerTopologyUnwindFailure& failure) {
        // Unwraps the internal marker, so that callers meet the `CapturePipelineError` itself.
        throw failure.underlying;
    }
}

MixerTopologyOutcome build(AudioObjectID ownProcess, std::span<const MixerAppBus> appBuses,
                           std::span<const AudioObjectID> leftAlone, MixerTopologyHost& host) {
    return Attempt{ownProcess, host}.run(appBuses, leftAlone);
}

void unwind(std::span<const AudioObjectID> taps, MixerTopologyHost& host) {
    // The aggregate goes before the taps it is made of. It may not exist yet, for instance when
    // creating the system tap failed.
    bool allGone = host.destroyAggregate();
    for (const AudioObjectID tap : taps) {
        if (!host.destroyProcessTap(tap)) {
            allGone = false;
        }
    }
    if (!allGone) {
        throw MixerTopologyUnwindFailure{CapturePipelineError{
            CaptureStage::mixerTopology,
            "could not release an abandoned mixer topology; refusing to build on top of a live muted tap"}};
    }
}

Partition partitionBuses(std::span<const MixerAppBus> appBuses) {
    Partition partition;
    std::set<AudioObjectID> claimed;
    for (const MixerAppBus& bus : appBuses) {
        // Counts only processes of accepted buses, since a parked bus claims nothing. With A {1,
        // 2}, B {2, 3} and C {3}, and room for two, A is accepted, B is parked for sharing 2, and
        // C is accepted.
        const auto shared =
            std::ranges::count_if(bus.processObjects, [&](AudioObjectID object) { return claimed.contains(object); });
        if (bus.processObjects.empty()) {
            partition.parked.push_back({bus.key, "no live audio process"});
        } else if (std::ssize(partition.accepted) == appBusCeiling) {
            partition.parked.push_back({bus.key, fmt::format("bus ceiling of {} app bus(es) reached", appBusCeiling)});
        } else if (shared > 0) {
            partition.parked.push_back(
                {bus.key, fmt::format("{} process object(s) already on an earlier bus", shared)});
        } else {
            partition.accepted.push_back(bus);
            claimed.insert(bus.processObjects.begin(), bus.processObjects.end());
        }
    }
    return partition;
}

// Own process 1, an app bus {5, 7} and left-alone {7, 9} give {1, 5, 7, 9}. The size is reported
// as the exclusion count, so a duplicate would inflate it.
std::vector<AudioObjectID> systemTapExclusions(AudioObjectID ownProcess, std::span<const MixerAppBus> appBuses,
                                               std::span<const AudioObjectID> leftAlone) {
    std::vector<AudioObjectID> exclusions{ownProcess};
    const auto exclude = [&exclusions](AudioObjectID object) {
        if (std::ranges::find(exclusions, object) == exclusions.end()) {
            exclusions.push_back(object);
        }
    };
    for (const MixerAppBus& bus : appBuses) {
        std::ranges::for_each(bus.processObjects, exclude);
    }
    std::ranges::for_each(leftAlone, exclude);
    return exclusions;
}

// Always gives at least one offset, even without bindings. If a tap has 2 channels, positions 0, 1
// and 2 give offsets 0, 2 and 4.
std::vector<int> busChannelOffsets(std::span<const MixerBusBinding> bindings, int attributedOffset) {
    if (bindings.size() < 2) {
        return {attributedOffset};
    }
    std::vector<int> offsets;
    for (const MixerBusBinding& binding : bindings) {
        offsets.push_back(binding.tapListPosition * tapChannelCount);
    }
    return offsets;
}

BusTeardown destroyBusTaps(AudioSystem& audio, std::span<const MixerBusBinding> bindings) {
    BusTeardown teardown;
    for (const MixerBusBinding& bus : bindings) {
        const AudioStatus status = destroyTapIfOurs(audio, bus.tapID, bus.tapUID);
        if (isRemoved(status)) {
            continue;
        }
        // The loop goes on after a failure, so one stuck tap does not keep the others alive. The
        // whole binding is kept, as a later call needs both its ID and its UID.
        teardown.remaining.push_back(bus);
        if (!teardown.error) {
            const std::string text =
                bus.appKey ? "process tap teardown failed for " + *bus.appKey : "process tap teardown failed";
            teardown.error.emplace(CaptureStage::teardown, withStatus(text, status));
        }
    }
    return teardown;
}

}  // namespace lq::MixerTopology
