/*
 * Works out, from the plain values in a graph, what a node is as a device: whether it plays or
 * records, its name, transport, socket, rates and volume. Nothing here keeps state, and the
 * pointers returned lead into the graph that was passed in, so they last only as long as its
 * entries. deviceScope() decides what counts as a device, and the lookups of channels, default
 * device and data source build on it. Facts about the hardware come from the node's card and
 * route, with the node's own properties to fall back on or to go first.
 */
#include "Platform/Audio/PipeWire/Model/DeviceRules.h"

#include "Platform/Text/OutsideName.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>

namespace lq::pipewire {
namespace {

// Stands in when the server's settings hold no readable clock rate.
constexpr std::uint32_t usualRate = 48000;
/// A device that cannot go above this is a headset in a call, whatever rate the server feeds it at.
constexpr std::uint32_t highestVoiceRate = 32000;
constexpr std::uint32_t commonRates[] = {44100, 48000, 88200, 96000, 176400, 192000};

bool contains(std::string_view text, std::string_view word) {
    return text.find(word) != std::string_view::npos;
}

/// For `word` in lower case.
bool containsIgnoringCase(std::string_view text, std::string_view word) {
    std::string lower(text);
    // The letter is taken as unsigned char because std::tolower is undefined for the negative
    // values that a plain char can have.
    std::ranges::transform(lower, lower.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return contains(lower, word);
}

/// A node repeats only some of its card's properties.
std::string_view deviceProperty(const Graph& graph, const Node& device, std::string_view key) {
    // The node's own entry wins. Without a card, a missing key gives empty text, which matches
    // none of the values compared below.
    const Card* card = graph.cardOf(device);
    return device.properties.has(key) || !card ? device.properties.text(key) : card->properties.text(key);
}

bool isDisplay(const Graph& graph, const Node& device) {
    // A card described by its use case names the socket only in its route, as "[Out] HDMI1".
    const Route* route = graph.routeOf(device);
    return containsIgnoringCase(device.properties.text("device.profile.name"), "hdmi") ||
           device.properties.text("api.alsa.path").starts_with("hdmi") ||
           (route && containsIgnoringCase(route->name, "hdmi"));
}

bool isBluetooth(const Graph& graph, const Node& device) {
    return deviceProperty(graph, device, "device.api") == "bluez5" ||
           deviceProperty(graph, device, "device.bus") == "bluetooth";
}

bool isCombined(const Node& device) {
    return device.properties.text("node.group").starts_with("combine") ||
           device.properties.text("node.link-group").starts_with("combine");
}

float loudestGain(const Volume& volume) {
    // std::ranges::max must not be given an empty range, so a volume without channels counts as
    // silent.
    return volume.channelGains.empty() ? 0.0F : std::ranges::max(volume.channelGains);
}

}  // namespace

std::optional<PropertyScope> deviceScope(const Node& node) {
    // The placeholder that the PulseAudio bridge puts up while there is no output.
    if (node.name() == "auto_null")
        return std::nullopt;
    // The classes are compared whole, so a longer class that merely begins with "Audio/Sink" is no
    // device. A duplex node counts as output only and is never found as the default input.
    const std::string_view mediaClass = node.mediaClass();
    if (mediaClass == "Audio/Sink" || mediaClass == "Audio/Duplex")
        return PropertyScope::output;
    if (mediaClass == "Audio/Source" || mediaClass == "Audio/Source/Virtual")
        return PropertyScope::input;
    return std::nullopt;
}

std::vector<const Port*> channelsOf(const Graph& graph, const Node& device) {
    // A device that plays takes sound in, so its channels are its input ports; one that records
    // gives them as output ports.
    const bool plays = deviceScope(device) == PropertyScope::output;
    auto ports = graph.portsOf(device.id, plays ? Direction::input : Direction::output);
    // The sort must be stable: portsOf() answers by index, and all channels but the front pair
    // share the key 2 and keep that order. FR, FC, FL becomes FL, FR, FC.
    std::ranges::stable_sort(ports, {}, [](const Port* port) {
        return port->channel == "FL" ? 0 : port->channel == "FR" ? 1 : 2;
    });
    return ports;
}

const Node* defaultDevice(const Graph& graph, PropertyScope scope) {
    const auto* const key = scope == PropertyScope::output ? "default.audio.sink" : "default.audio.source";
    // The entry is JSON text with a "name" in it. With exceptions off, missing or malformed text
    // yields a discarded value, in which find() reaches end(), so the answer is null.
    const auto choice = nlohmann::json::parse(graph.defaults.text(key), nullptr, false);
    const auto name = choice.find("name");
    if (name == choice.end() || !name->is_string())
        return nullptr;
    for (const auto& [id, node] : graph.nodes) {
        // The name alone is not enough: the node must also be a device of the wanted direction. A
        // default whose node is gone gives null.
        if (deviceScope(node) == scope && node.name() == name->get_ref<const std::string&>())
            return &node;
    }
    return nullptr;
}

std::string displayName(const Node& device) {
    for (const auto* const key : {"node.description", "node.nick"}) {
        // The test is made on the cleaned text, so a description of which nothing remains gives
        // way to the nick and then to the node's name.
        if (std::string name = cleanedName(device.properties.text(key)); !name.empty())
            return name;
    }
    return cleanedName(device.name());
}

std::uint32_t transportOf(const Graph& graph, const Node& device) {
    const auto api = deviceProperty(graph, device, "device.api");
    const auto bus = deviceProperty(graph, device, "device.bus");
    // The first match wins, so the order matters. A USB card playing through an HDMI route, for
    // example, is reported as HDMI, because the display test comes before the bus.
    if (isBluetooth(graph, device)) {
        const bool isLowEnergy = device.properties.text("api.bluez5.profile").starts_with("bap");
        return isLowEnergy ? transport::bluetoothLowEnergy : transport::bluetooth;
    }
    if (isCombined(device))
        return transport::aggregate;
    if (isDisplay(graph, device))
        return transport::hdmi;
    if (bus == "usb")
        return transport::usb;
    if (device.name().starts_with("raop"))
        return transport::airPlay;
    return api == "alsa" || bus == "pci" ? transport::builtIn : transport::virtualDevice;
}

std::optional<std::uint32_t> dataSourceOf(const Graph& graph, const Node& device) {
    // A wireless device's only route names what it is, not a socket that was chosen on it.
    const Route* route = graph.routeOf(device);
    if (!route || deviceScope(device) != PropertyScope::output || isBluetooth(graph, device))
        return std::nullopt;
    if (containsIgnoringCase(route->name, "headphone"))
        return dataSources::headphones;
    if (containsIgnoringCase(route->name, "speaker"))
        return dataSources::internalSpeaker;
    return std::nullopt;
}

std::uint32_t unforcedRate(const Graph& graph) {
    return static_cast<std::uint32_t>(graph.settings.number("clock.rate").value_or(usualRate));
}

std::uint32_t nominalRate(const Graph& graph, const Node& device, std::optional<std::uint32_t> observedRate) {
    // The device's own low limit goes before everything: at a highest rate of 16000 the answer is
    // 16000 even if the clock is forced to 96000.
    if (device.highestRate && *device.highestRate <= highestVoiceRate)
        return *device.highestRate;
    // A forced rate of 0 means the same as no entry, and the choice passes on to the observed
    // rate.
    if (const auto forced = graph.settings.number("clock.force-rate").value_or(0))
        return static_cast<std::uint32_t>(forced);
    return observedRate.value_or(unforcedRate(graph));
}

std::vector<SampleRateRange> availableRates(const Node& device, std::uint32_t currentRate) {
    // The set sorts the rates and drops duplicates. The current rate is always in it, even above
    // the device's highest. With 44100 current and 48000 highest, the result is 44100 and 48000.
    std::set rates{currentRate};
    for (const auto rate : commonRates) {
        // With no highest rate known, each rate is compared with itself and so is let in.
        if (rate <= device.highestRate.value_or(rate))
            rates.insert(rate);
    }
    std::vector<SampleRateRange> ranges;
    ranges.reserve(rates.size());
    for (const double rate : rates)
        ranges.push_back({rate, rate});
    return ranges;
}

const Volume* volumeOf(const Graph& graph, const Node& device) {
    const Route* route = graph.routeOf(device);
    // Both arms are members of the same type, so the reference binds to the graph's own value. A
    // copy here would leave the returned pointer dangling.
    const auto& volume = route && route->volume ? route->volume : device.volume;
    return volume ? &*volume : nullptr;
}

float sliderPosition(const Volume& volume) {
    // A gain of 0.125 stands at 0.5. A gain of 8 has the cube root 2 and is held at 1.
    return std::clamp(std::cbrt(loudestGain(volume)), 0.0F, 1.0F);
}

std::vector<float> gainsAtSliderPosition(const Volume& volume, float position) {
    const float wanted = position * position * position;
    const float loudest = loudestGain(volume);
    std::vector<float> gains;
    // Scaling by the loudest channel keeps the balance: gains of 0.2 and 0.1 at position 0.5
    // become 0.125 and 0.0625. When all are silent there is no balance to keep and nothing to
    // divide by, so each gets the full wanted gain.
    for (const float gain : volume.channelGains)
        gains.push_back(loudest > 0 ? wanted * (gain / loudest) : wanted);
    return gains;
}

}  // namespace lq::pipewire
