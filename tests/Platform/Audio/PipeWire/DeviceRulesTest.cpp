/*
 * Checks how transport, data source and display name are derived from the properties of a node and
 * its card, without a server. Each case holds property lists like those of a real device;
 * `graphWith` turns them into a graph of one output node, joined to a card when the case has one,
 * and the rules are then asked about that node. The tables therefore show which property settles a
 * case when several others are equal.
 */
#include "Platform/Audio/PipeWire/Model/DeviceRules.h"
#include "Platform/Text/OutsideName.h"

#include <gmock/gmock.h>

namespace lq::pipewire {
namespace {

using Entries = std::map<std::string, std::string, std::less<>>;

constexpr GlobalID cardID = 40;

/// An output node as the server shows it, with the card that it belongs to when it has one.
struct Output {
    // These take precedence over the defaults that `graphWith` adds.
    Entries node;
    std::optional<Entries> card;
    std::string route;  ///< The card's active socket for this node.
};

// `insert` leaves a key that is already there as it is, so the common properties are only
// defaults. The AirPlay case relies on this: its own "node.name" stays, where an assignment would
// replace it with "output" and take away what the case is recognised by.
Graph graphWith(const Output& output) {
    Graph graph;
    Node node{.id = 70, .serial = 700, .isDescribed = true};
    node.properties.entries = output.node;
    node.properties.entries.insert({{"media.class", "Audio/Sink"}, {"node.name", "output"}});
    if (output.card) {
        // Two references are needed to get from the node to its socket: "device.id" finds the card
        // in `graph.cards`, and "card.profile.device" finds the route in that card's
        // `routeOfDevice`. The 3 here must match the key and the `device` of the route below.
        node.properties.entries.insert({{"device.id", std::to_string(cardID)}, {"card.profile.device", "3"}});
        Card card{.properties = {*output.card}};
        if (!output.route.empty())
            card.routeOfDevice[3] = {.index = 1, .device = 3, .name = output.route};
        graph.cards[cardID] = std::move(card);
    }
    graph.nodes[node.id] = std::move(node);
    return graph;
}

// The properties are those that the server's sound card and Bluetooth monitors, and the PulseAudio bridge's modules,
// give real devices: the card names its bus, the node its driver's path and profile, the route its socket.
const Entries pciCard{{"device.api", "alsa"},
                      {"device.bus", "pci"},
                      {"device.form-factor", "internal"},
                      {"api.alsa.card.name", "HDA Intel PCH"}};
// Both USB cases use this card with the same node, so its form factor of "headset" cannot be what
// decides the data source. The route does: "analog-output-headphones" gives headphones, while
// "analog-output" gives none.
const Entries usbCard{{"device.api", "alsa"},
                      {"device.bus", "usb"},
                      {"device.form-factor", "headset"},
                      {"device.vendor.id", "0x1235"},
                      {"api.alsa.card.name", "Scarlett 2i2 USB"}};
const Entries analogNode{{"device.api", "alsa"},
                         {"api.alsa.path", "front:0"},
                         {"device.profile.name", "analog-stereo"},
                         {"factory.name", "api.alsa.pcm.sink"}};
const Entries hdmiNode{{"device.api", "alsa"},
                       {"api.alsa.path", "hdmi:0,1"},
                       {"device.profile.name", "hdmi-stereo-extra1"},
                       {"factory.name", "api.alsa.pcm.sink"}};
/// A card that is described by its use-case configuration, as on many recent laptops.
const Entries useCaseNode{{"device.api", "alsa"},
                          {"api.alsa.path", "hw:sofhdadsp"},
                          {"device.profile.name", "HiFi__hw_sofhdadsp__sink"},
                          {"factory.name", "api.alsa.pcm.sink"}};
// Nothing in these entries says HDMI, unlike the path and profile of `hdmiNode`. The word stands
// in the route of the case that uses them, "[Out] HDMI1".
const Entries useCaseHdmiNode{{"device.api", "alsa"},
                              {"api.alsa.path", "hw:sofhdadsp,3"},
                              {"device.profile.name", "HiFi__hw_sofhdadsp_3__sink"},
                              {"factory.name", "api.alsa.pcm.sink"}};
const Entries bluetoothCard{{"device.api", "bluez5"},
                            {"device.bus", "bluetooth"},
                            {"device.form-factor", "headphone"},
                            {"api.bluez5.address", "00:1B:66:AA:BB:CC"}};

// The factory name stays that of A2DP whatever the profile is, so the cases differ in
// "api.bluez5.profile" alone on the node's side: "bap-sink" must give Bluetooth LE, and
// "a2dp-sink" and "headset-head-unit" plain Bluetooth.
Entries bluetoothNode(const std::string& profile) {
    return {{"device.api", "bluez5"},
            {"api.bluez5.profile", profile},
            {"api.bluez5.codec", "aac"},
            {"api.bluez5.address", "00:1B:66:AA:BB:CC"},
            {"factory.name", "api.bluez5.a2dp.sink"}};
}

TEST(DeviceRules, TellKindsOfDeviceApartFromTheirProperties) {
    struct Case {
        std::string_view what;
        Output output;
        std::uint32_t transport;
        // Empty where no data source is to be reported, as for a line out, a display or the
        // Bluetooth devices below, even when their route names headphones.
        std::optional<std::uint32_t> dataSource;
    };
    // Some cases hold properties that point two ways. The combined sink has the same factory name
    // as the null sink, yet must be an aggregate because its group begins with "combine-sink"; a
    // loopback has a group as well and must stay a virtual device.
    const Case cases[] = {
        {"built-in speakers",
         {analogNode, pciCard, "analog-output-speaker"},
         transport::builtIn,
         dataSources::internalSpeaker},
        {"built-in headphone socket",
         {analogNode, pciCard, "analog-output-headphones"},
         transport::builtIn,
         dataSources::headphones},
        {"built-in line out", {analogNode, pciCard, "analog-output-lineout"}, transport::builtIn, std::nullopt},
        {"built-in speakers by use case",
         {useCaseNode, pciCard, "[Out] Speaker"},
         transport::builtIn,
         dataSources::internalSpeaker},
        {"built-in headphones by use case",
         {useCaseNode, pciCard, "[Out] Headphones"},
         transport::builtIn,
         dataSources::headphones},
        {"a display", {hdmiNode, pciCard, "hdmi-output-1"}, transport::hdmi, std::nullopt},
        {"a display by use case", {useCaseHdmiNode, pciCard, "[Out] HDMI1"}, transport::hdmi, std::nullopt},
        {"a USB headset", {analogNode, usbCard, "analog-output-headphones"}, transport::usb, dataSources::headphones},
        {"a USB interface", {analogNode, usbCard, "analog-output"}, transport::usb, std::nullopt},
        {"Bluetooth headphones",
         {bluetoothNode("a2dp-sink"), bluetoothCard, "headphone-output"},
         transport::bluetooth,
         std::nullopt},
        {"a Bluetooth headset in a call",
         {bluetoothNode("headset-head-unit"), bluetoothCard, "headset-output"},
         transport::bluetooth,
         std::nullopt},
        {"a Bluetooth speaker",
         {bluetoothNode("a2dp-sink"), bluetoothCard, "speaker-output"},
         transport::bluetooth,
         std::nullopt},
        {"Bluetooth LE audio",
         {bluetoothNode("bap-sink"), bluetoothCard, "headphone-output"},
         transport::bluetoothLowEnergy,
         std::nullopt},
        {"a combined sink of the PulseAudio bridge",
         {{{"node.group", "combine-sink-9094-12"},
           {"node.link-group", "combine-sink-9094-12"},
           {"node.virtual", "true"},
           {"factory.name", "support.null-audio-sink"}}},
         transport::aggregate,
         std::nullopt},
        {"a combined stream of the server",
         {{{"node.group", "combine-stream-811-3"}, {"node.link-group", "combine-stream-811-3"}}},
         transport::aggregate,
         std::nullopt},
        {"a loopback's sink",
         {{{"node.group", "loopback-811-4"}, {"node.link-group", "loopback-811-4"}}},
         transport::virtualDevice,
         std::nullopt},
        {"a null sink", {{{"factory.name", "support.null-audio-sink"}}}, transport::virtualDevice, std::nullopt},
        {"an AirPlay receiver",
         {{{"node.name", "raop_sink.living-room.local.192.0.2.7.7000"}}},
         transport::airPlay,
         std::nullopt},
    };
    for (const Case& entry : cases) {
        const Graph graph = graphWith(entry.output);
        // The graph holds one node, so the first is the one that the case describes.
        const Node& device = graph.nodes.begin()->second;
        EXPECT_EQ(transportOf(graph, device), entry.transport) << entry.what;
        EXPECT_EQ(dataSourceOf(graph, device), entry.dataSource) << entry.what;
    }
}

TEST(DeviceRules, NameADeviceOnOneLineAndDrawnAsItReads) {
    // A line break becomes a space, and each character counts by itself: "\r\n" leaves two spaces
    // at the end of "Nick", which are not trimmed. The direction override U+202E and the control
    // character 7 vanish without a space in their place. A name of 300 letters is cut to
    // `longestOutsideName`.
    const struct {
        Entries node;
        std::string name;
    } cases[] = {
        {{{"node.description", "Desk\nSpeakers"}}, "Desk Speakers"},
        {{{"node.description", "USB\u202E DAC\x07"}}, "USB DAC"},
        // A description with nothing to see gives way to the next name.
        {{{"node.description", "\u200F\u200F"}, {"node.nick", "Nick\r\n"}}, "Nick  "},
        {{{"node.description", std::string(300, 'd')}}, std::string(longestOutsideName, 'd')},
    };
    for (const auto& [node, name] : cases) {
        const Graph graph = graphWith({.node = node});
        // 70 is the id that `graphWith` gives its node.
        EXPECT_EQ(displayName(graph.nodes.at(70)), name);
    }
}

}  // namespace
}  // namespace lq::pipewire
