#pragma once

#include "Platform/Text/RawValue.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace lq {

/// What sort of thing an output is: it decides the icon and the generic name.
enum class OutputKind {
    builtInLaptop,
    builtInSpeakers,
    wiredHeadphones,
    airPods,
    airPodsPro,
    airPodsMax,
    bluetooth,
    display,
    usb,
    airPlay,
    virtualDevice,
    aggregate,
    thunderbolt,
    other,
};

constexpr auto rawValues(OutputKind) {
    return std::array{"builtInLaptop", "builtInSpeakers", "wiredHeadphones", "airPods", "airPodsPro",
                      "airPodsMax",    "bluetooth",       "display",         "usb",     "airPlay",
                      "virtual",       "aggregate",       "thunderbolt",     "other"};
}

/// By the device's `transport`, its `dataSources` code and, where those do not tell, its name.
[[nodiscard]] OutputKind classify(std::uint32_t transportType, std::optional<std::uint32_t> dataSource,
                                  std::string_view name);

/// By the name alone, which is all that is known of some outputs that are not connected.
[[nodiscard]] std::optional<OutputKind> airPodsKind(std::string_view name);

[[nodiscard]] std::string_view displayName(OutputKind kind);
[[nodiscard]] std::string_view symbolName(OutputKind kind);

}  // namespace lq
