/*
 * Sorts an output into a kind and gives each kind a generic name and a symbol. The transport
 * decides first; the data source matters only for built-in outputs, and the name only for built-in
 * and Bluetooth ones. Both display lookups go through one table, so a kind's two texts stay side
 * by side.
 */
#include "AppState/Rules/Outputs/OutputKind.h"

#include "Platform/Audio/AudioObject.h"
#include "Platform/Text/Folding.h"

namespace lq {
namespace {

/// A second code by which an automatic aggregate is known.
constexpr std::uint32_t otherAutoAggregate = fourCharacterCode("agrp");

struct Look {
    std::string_view displayName;
    std::string_view symbolName;
};

// The switch has no default, so a compiler that checks enum switches can point out a kind that
// lacks a look. The views refer to string literals and never dangle.
Look lookOf(OutputKind kind) {
    switch (kind) {
    case OutputKind::builtInLaptop: return {"Built-in speakers", "laptopcomputer"};
    case OutputKind::builtInSpeakers: return {"Built-in speakers", "desktopcomputer"};
    case OutputKind::wiredHeadphones: return {"Headphones", "headphones"};
    case OutputKind::airPods: return {"AirPods", "airpods"};
    case OutputKind::airPodsPro: return {"AirPods", "airpodspro"};
    case OutputKind::airPodsMax: return {"AirPods", "airpodsmax"};
    case OutputKind::bluetooth: return {"Bluetooth", "headphones"};
    case OutputKind::display: return {"Display", "display"};
    case OutputKind::usb: return {"USB audio", "cable.connector"};
    case OutputKind::airPlay: return {"AirPlay", "airplayaudio"};
    case OutputKind::virtualDevice: return {"Virtual device", "app.dashed"};
    case OutputKind::aggregate: return {"Aggregate device", "square.stack"};
    case OutputKind::thunderbolt: return {"Thunderbolt audio", "bolt"};
    case OutputKind::other: break;
    }
    return {"Output", "hifispeaker"};
}

}  // namespace

OutputKind classify(std::uint32_t transportType, std::optional<std::uint32_t> dataSource, std::string_view name) {
    switch (transportType) {
    case transport::builtIn:
        // An absent data source never equals the headphones code, so such a device goes on to the
        // name test.
        if (dataSource == dataSources::headphones)
            return OutputKind::wiredHeadphones;
        return containsIgnoringCase(name, "MacBook") ? OutputKind::builtInLaptop : OutputKind::builtInSpeakers;
    case transport::bluetooth:
    // A Bluetooth device whose name lacks "AirPods" stays plain Bluetooth.
    case transport::bluetoothLowEnergy: return airPodsKind(name).value_or(OutputKind::bluetooth);
    case transport::hdmi:
    case transport::displayPort: return OutputKind::display;
    case transport::usb: return OutputKind::usb;
    case transport::airPlay: return OutputKind::airPlay;
    case transport::virtualDevice: return OutputKind::virtualDevice;
    case transport::aggregate:
    case transport::autoAggregate:
    case otherAutoAggregate: return OutputKind::aggregate;
    case transport::thunderbolt: return OutputKind::thunderbolt;
    default: return OutputKind::other;
    }
}

std::optional<OutputKind> airPodsKind(std::string_view name) {
    // The longer names must come first: "Ann's AirPods Pro" also contains "AirPods" and would
    // otherwise end as the plain kind.
    if (containsIgnoringCase(name, "AirPods Max"))
        return OutputKind::airPodsMax;
    if (containsIgnoringCase(name, "AirPods Pro"))
        return OutputKind::airPodsPro;
    if (containsIgnoringCase(name, "AirPods"))
        return OutputKind::airPods;
    return std::nullopt;
}

std::string_view displayName(OutputKind kind) {
    return lookOf(kind).displayName;
}

std::string_view symbolName(OutputKind kind) {
    return lookOf(kind).symbolName;
}

}  // namespace lq
