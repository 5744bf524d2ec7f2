/*
 * Turns a topology defect into one line of text for messages. `description` visits the variant,
 * and overload resolution picks the `describe` for the type it holds, so a new alternative without
 * a matching overload fails to compile.
 */
#include "CaptureCore/Mixer/MixerTopologyDefect.h"

#include <fmt/format.h>

namespace lq {
namespace {

using namespace TopologyDefect;

std::string describe(const TapMissingFromReadBackList& defect) {
    return fmt::format("tap {} missing from the read-back tap list", defect.uid);
}

std::string describe(const TapDescriptionUnreadable& defect) {
    return fmt::format("tap description unreadable for {}", defect.bus);
}

std::string describe(const ExclusionIncomplete& defect) {
    return fmt::format("bus 0 does not exclude {} tapped process object(s): a double-audio configuration",
                       defect.missing);
}

std::string describe(const IncludeTapMismatch& defect) {
    return fmt::format("include tap for {} does not hold exactly its process objects", defect.bus);
}

// Three expected taps and actual counts {2, 2} read "expected 3 stereo input stream(s), got [2,
// 2]".
std::string describe(const InputGeometryMismatch& defect) {
    return fmt::format("expected {} stereo input stream(s), got [{}]", defect.expectedTaps,
                       fmt::join(defect.actual, ", "));
}

// Shows the starting channels as they were read: {0, 2, 5} appears as "[0, 2, 5]", where the gap
// before 5 breaks the stereo spacing.
std::string describe(const InputChannelLayoutMismatch& defect) {
    return fmt::format("input streams start at channels [{}], not a contiguous stereo layout",
                       fmt::join(defect.actual, ", "));
}

std::string describe(const BusWindowOutOfRange& defect) {
    return fmt::format("bus {} needs input channels up to {} but the aggregate has {}", defect.bus, defect.windowEnd,
                       defect.inputChannels);
}

std::string describe(const TapListUnreadable&) {
    return "aggregate tap list unreadable";
}

}  // namespace

std::string description(const MixerTopologyDefect& defect) {
    return std::visit([](const auto& held) { return describe(held); }, defect);
}

}  // namespace lq
