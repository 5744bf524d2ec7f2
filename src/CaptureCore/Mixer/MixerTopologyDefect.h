#pragma once

#include <string>
#include <variant>
#include <vector>

namespace lq {

/// What reading a topology back can find wrong with it.
namespace TopologyDefect {

struct TapMissingFromReadBackList {
    std::string uid;
    bool operator==(const TapMissingFromReadBackList&) const = default;
};

struct TapDescriptionUnreadable {
    std::string bus;
    bool operator==(const TapDescriptionUnreadable&) const = default;
};

/// Bus 0 hears processes that it should leave out, so they would be played twice.
struct ExclusionIncomplete {
    int missing = 0;
    bool operator==(const ExclusionIncomplete&) const = default;
};

struct IncludeTapMismatch {
    std::string bus;
    bool operator==(const IncludeTapMismatch&) const = default;
};

struct InputGeometryMismatch {
    int expectedTaps = 0;
    std::vector<int> actual;  ///< The channel count of each stream.
    bool operator==(const InputGeometryMismatch&) const = default;
};

struct InputChannelLayoutMismatch {
    std::vector<int> actual;  ///< The starting channel of each stream.
    bool operator==(const InputChannelLayoutMismatch&) const = default;
};

struct BusWindowOutOfRange {
    std::string bus;
    int windowEnd = 0;
    int inputChannels = 0;
    bool operator==(const BusWindowOutOfRange&) const = default;
};

struct TapListUnreadable {
    bool operator==(const TapListUnreadable&) const = default;
};

}  // namespace TopologyDefect

using MixerTopologyDefect =
    std::variant<TopologyDefect::TapMissingFromReadBackList, TopologyDefect::TapDescriptionUnreadable,
                 TopologyDefect::ExclusionIncomplete, TopologyDefect::IncludeTapMismatch,
                 TopologyDefect::InputGeometryMismatch, TopologyDefect::InputChannelLayoutMismatch,
                 TopologyDefect::BusWindowOutOfRange, TopologyDefect::TapListUnreadable>;

[[nodiscard]] std::string description(const MixerTopologyDefect& defect);

}  // namespace lq
