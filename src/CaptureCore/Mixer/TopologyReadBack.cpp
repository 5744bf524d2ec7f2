/*
 * Reads a built aggregate and its taps through the host and lists where they differ from the
 * request. The tap list is checked first, then the process set of each tap, then the input
 * streams. Each check gives at most one finding, and a finding in one does not stop the next, so a
 * single pass can report several defects. The first check also writes tap-list positions into the
 * bindings, which the final check of channel windows then works on.
 */
#include "CaptureCore/Mixer/TopologyReadBack.h"

#include "CaptureCore/Devices/AudioQueries.h"
#include "CaptureCore/Devices/TapChannelAttribution.h"
#include "CaptureCore/Mixer/MixerTopology.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace lq {
namespace {

using namespace TopologyDefect;
using Finding = std::optional<MixerTopologyDefect>;

Finding adoptTapListPositions(std::span<MixerBusBinding> buses, MixerTopologyHost& host) {
    const auto tapList = host.aggregateTapList();
    if (!tapList) {
        return TapListUnreadable{};
    }
    // Positions are collected here and written only once every tap was found, so a failure leaves
    // all bindings as they were. With a reported list of [B, A], the bus of tap A gets position 1
    // and the bus of tap B position 0.
    std::vector<int> positions;
    for (const MixerBusBinding& bus : buses) {
        const auto listed =
            std::ranges::find_if(*tapList, [&bus](const std::string& uid) { return isSameUID(uid, bus.tapUID); });
        if (listed == tapList->end()) {
            return TapMissingFromReadBackList{bus.tapUID};
        }
        positions.push_back(static_cast<int>(listed - tapList->begin()));
    }
    for (std::size_t index = 0; index < buses.size(); ++index) {
        buses[index].tapListPosition = positions[index];
    }
    return std::nullopt;
}

Finding checkSystemTap(AudioObjectID tap, std::span<const AudioObjectID> exclusions, MixerTopologyHost& host) {
    const auto excluded = host.tapProcessSet(tap);
    if (!excluded) {
        return TapDescriptionUnreadable{"bus 0"};
    }
    // Only requested processes that are absent count; extra ones in the tap are accepted. A
    // request for 5, 7 and 9 that reads back as 5, 9 and 12 gives 1.
    const auto missing =
        std::ranges::count_if(exclusions, [&excluded](AudioObjectID object) { return !excluded->contains(object); });
    return missing > 0 ? Finding{ExclusionIncomplete{static_cast<int>(missing)}} : std::nullopt;
}

Finding checkIncludeTap(AudioObjectID tap, const MixerAppBus& bus, MixerTopologyHost& host) {
    const auto included = host.tapProcessSet(tap);
    if (!included) {
        return TapDescriptionUnreadable{bus.key};
    }
    // As sets, the order and repeats of the request play no part, but a process too many is as
    // much a mismatch as one too few.
    const std::set<AudioObjectID> wanted{bus.processObjects.begin(), bus.processObjects.end()};
    return *included != wanted ? Finding{IncludeTapMismatch{bus.key}} : std::nullopt;
}

Finding checkStreamWidths(std::span<const MixerInputStream> streams, std::size_t tapCount) {
    std::vector<int> widths;
    for (const MixerInputStream& stream : streams) {
        widths.push_back(stream.channelCount);
    }
    // This one comparison covers both the number of streams, which must be one for each tap, and
    // the width of each.
    if (widths != std::vector<int>(tapCount, tapChannelCount)) {
        return InputGeometryMismatch{static_cast<int>(tapCount), widths};
    }
    return std::nullopt;
}

/// Streams that do not say where they start are given the benefit of the doubt.
Finding checkStreamStarts(std::span<const MixerInputStream> streams) {
    std::vector<int> starts;
    std::vector<int> contiguous;
    for (const MixerInputStream& stream : streams) {
        if (!stream.startingChannelOffset) {
            return std::nullopt;
        }
        // The size of `starts` is the number of streams already passed. If tapChannelCount is 2,
        // two streams should start at 0 and 2; reported starts of 2 and 0 pass as a permutation, 0
        // and 4 do not.
        contiguous.push_back(static_cast<int>(starts.size()) * tapChannelCount);
        starts.push_back(*stream.startingChannelOffset);
    }
    return std::ranges::is_permutation(starts, contiguous) ? std::nullopt : Finding{InputChannelLayoutMismatch{starts}};
}

Finding checkBusWindows(std::span<const MixerBusBinding> buses, std::span<const MixerInputStream> streams) {
    int inputChannels = 0;
    for (const MixerInputStream& stream : streams) {
        inputChannels += stream.channelCount;
    }
    const std::vector<int> offsets = MixerTopology::busChannelOffsets(buses, 0);
    for (std::size_t index = 0; index < buses.size(); ++index) {
        // A window may end exactly at the last input channel. Only the first bus that reaches past
        // it is reported.
        if (const int windowEnd = offsets[index] + tapChannelCount; windowEnd > inputChannels) {
            return BusWindowOutOfRange{buses[index].appKey.value_or("0"), windowEnd, inputChannels};
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<MixerTopologyDefect> readTopologyBack(std::span<MixerBusBinding> buses,
                                                  std::span<const AudioObjectID> exclusions,
                                                  std::span<const MixerAppBus> appBuses, MixerTopologyHost& host) {
    std::vector<MixerTopologyDefect> defects;
    const auto note = [&defects](Finding finding) {
        if (finding) {
            defects.push_back(*std::move(finding));
        }
    };

    note(adoptTapListPositions(buses, host));
    // Needs at least one binding, and the loop below needs one more for each app bus, in the same
    // order.
    note(checkSystemTap(buses.front().tapID, exclusions, host));
    for (std::size_t index = 0; index < appBuses.size(); ++index) {
        note(checkIncludeTap(buses[index + 1].tapID, appBuses[index], host));
    }
    const std::vector<MixerInputStream> streams = host.aggregateInputStreams();
    // Starts are compared only when the widths are right, because the expected starts are
    // multiples of the tap width and would be meaningless otherwise.
    const Finding wrongWidths = checkStreamWidths(streams, buses.size());
    note(wrongWidths ? wrongWidths : checkStreamStarts(streams));
    note(checkBusWindows(buses, streams));
    return defects;
}

}  // namespace lq
