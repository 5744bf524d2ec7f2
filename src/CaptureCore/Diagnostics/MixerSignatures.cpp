/*
 * Words the mixer's state as lines for a report, in four independent steps: the layout of the
 * buses, the apps without one, the outcome of the topology, and what was heard during a window.
 * Each works only on its arguments and keeps no state. The functions that return signatures give
 * an empty list when there is nothing to tell, so their results can be appended as they are.
 */
#include "CaptureCore/Diagnostics/MixerSignatures.h"

#include "CaptureCore/Devices/TapChannelAttribution.h"
#include "CaptureCore/Mixer/MixerTopology.h"
#include "CaptureCore/Mixer/MixerTopologyLatch.h"

#include <fmt/format.h>

#include <algorithm>

namespace lq {
namespace {

// Counts the defects that hold one given alternative of the variant.
template <typename Defect>
std::size_t countOf(std::span<const MixerTopologyDefect> defects) {
    return std::ranges::count_if(defects, [](const auto& defect) { return std::holds_alternative<Defect>(defect); });
}

}  // namespace

std::string describeMixerBuses(std::span<const MixerBusBinding> bindings) {
    // Offsets are counted from 0 here, as no attributed offset is known to this function. That is
    // why a lone bus gets words in place of channel numbers below.
    const std::vector<int> offsets = MixerTopology::busChannelOffsets(bindings, 0);
    std::vector<std::string> entries;
    for (std::size_t index = 0; index < bindings.size(); ++index) {
        // The last channel is inclusive, so with two channels per tap a bus at offset 2 would read
        // ch2-3.
        const std::string channels = bindings.size() > 1
                                         ? fmt::format("ch{}-{}", offsets[index], offsets[index] + tapChannelCount - 1)
                                         : "ch=attributed (see the aggregate row)";
        entries.push_back(fmt::format("{}:{} tap#{} {}", index, bindings[index].appKey.value_or(everythingElseBusName),
                                      bindings[index].tapListPosition, channels));
    }
    return fmt::format("buses=[{}]", fmt::join(entries, ", "));
}

std::vector<std::string> mixerAppSignatures(std::span<const std::string> keysWithoutProcesses,
                                            std::span<const std::string> keysOnOwnOutput) {
    std::vector<std::string> notRunning;
    std::vector<std::string> onOwnOutput;
    // Only this list is walked, so a key that is on its own output but has processes is not
    // mentioned. Each key lands in exactly one of the two groups, in the order given.
    for (const std::string& key : keysWithoutProcesses) {
        const bool isOnOwnOutput = std::ranges::find(keysOnOwnOutput, key) != keysOnOwnOutput.end();
        (isOnOwnOutput ? onOwnOutput : notRunning).push_back(key);
    }

    std::vector<std::string> lines;
    if (!notRunning.empty()) {
        lines.push_back(fmt::format("SIGNATURE mixer-app-not-running=[{}]", fmt::join(notRunning, ",")));
    }
    if (!onOwnOutput.empty()) {
        lines.push_back(fmt::format("SIGNATURE mixer-app-on-own-output=[{}]", fmt::join(onOwnOutput, ",")));
    }
    return lines;
}

std::vector<std::string> mixerTopologySignatures(const MixerTopologyDegradation& degradation,
                                                 std::span<const MixerTopologyDefect> defects) {
    std::vector<std::string> lines;
    // At most one line comes from the degradation, as a variant holds one alternative at a time.
    // Any other alternative adds none.
    if (const auto* dropped = std::get_if<TopologyDegradation::DroppedBuses>(&degradation)) {
        lines.push_back(fmt::format("SIGNATURE mixer-bus-dropped=[{}]", fmt::join(dropped->keys, ",")));
    } else if (const auto* global = std::get_if<TopologyDegradation::GlobalOnly>(&degradation)) {
        // A latched selection is no longer retried, while the other wording speaks of this attempt
        // only. The number of failures is read from the latch, so the text follows a change of its
        // limit.
        lines.push_back(global->latched
                            ? fmt::format("SIGNATURE mixer-latched: this selection on this output stopped being "
                                          "retried after {} consecutive verification failures",
                                          MixerTopologyLatch::failuresToLatch)
                            : "SIGNATURE mixer-global-only: the multi-bus rung failed on this attempt");
    }

    // Defects are counted and not listed: however many there are of one kind, they give a single
    // line.
    const std::size_t doubled = countOf<TopologyDefect::ExclusionIncomplete>(defects);
    const std::size_t mismatched = countOf<TopologyDefect::IncludeTapMismatch>(defects);
    if (doubled > 0) {
        lines.emplace_back("SIGNATURE mixer-double-audio: a tapped app is also inside bus 0's mixdown");
    }
    if (mismatched > 0) {
        lines.emplace_back("SIGNATURE mixer-include-tap-mismatch");
    }
    // Whatever is left belongs to neither kind above. With 5 defects, of which 2 are doubled and 1
    // is mismatched, 2 remain and the line appears. A new kind of defect would fall in here too.
    if (defects.size() > doubled + mismatched) {
        lines.emplace_back("SIGNATURE mixer-attribution-unverified");
    }
    return lines;
}

std::vector<std::string> mixerObservationSignatures(std::span<const MixerBusObservation> observations,
                                                    std::uint64_t rejectedGains, bool windowContinues) {
    std::vector<std::string> nonFinite;
    std::vector<std::string> silent;
    // One bus can be in both groups, since the two conditions are tested separately.
    for (const MixerBusObservation& bus : observations) {
        if (bus.nonFiniteCallbacks != 0) {
            nonFinite.push_back(bus.name());
        }
        if (bus.nonZeroCallbacks == 0) {
            silent.push_back(bus.name());
        }
    }

    std::vector<std::string> lines;
    // This line comes first because it changes how the counts after it must be read.
    if (!windowContinues) {
        lines.emplace_back("SIGNATURE mixer-observation-restarted: the pipeline rebuilt during the window; counts are "
                           "this generation's totals, not the window's");
    }
    if (rejectedGains != 0) {
        lines.push_back(fmt::format("SIGNATURE mixer-gain-rejected={}", rejectedGains));
    }
    if (!nonFinite.empty()) {
        lines.push_back(fmt::format("SIGNATURE mixer-bus-non-finite=[{}]", fmt::join(nonFinite, ",")));
    }
    // While bus 0 is silent too, it may just be that nothing plays.
    if (!silent.empty() && observations.front().nonZeroCallbacks != 0) {
        // Bus 0 cannot be among the names here, as it has just been found to carry audio. A list
        // that is not empty also means that there is a first observation to look at.
        lines.push_back(fmt::format("SIGNATURE mixer-bus-no-audio=[{}]: either the app was not playing or its include "
                                    "tap is not delivering",
                                    fmt::join(silent, ",")));
    }
    return lines;
}

}  // namespace lq
