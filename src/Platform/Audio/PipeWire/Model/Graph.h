#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lq::pipewire {

/// The server's name for an object. It is handed out again as soon as the object is gone.
using GlobalID = std::uint32_t;
/// Never handed out twice by one run of the server.
using Serial = std::uint64_t;

[[nodiscard]] std::optional<std::uint64_t> parseNumber(std::string_view text);

/// The texts that the server keeps about an object.
struct Properties {
    std::map<std::string, std::string, std::less<>> entries;

    [[nodiscard]] bool has(std::string_view key) const { return entries.contains(key); }
    /// Empty when there is no such entry.
    [[nodiscard]] std::string_view text(std::string_view key) const;
    [[nodiscard]] bool flag(std::string_view key) const { return text(key) == "true" || text(key) == "1"; }
    [[nodiscard]] std::optional<std::uint64_t> number(std::string_view key) const { return parseNumber(text(key)); }
};

struct Volume {
    std::vector<float> channelGains;  ///< Linear.
    bool isMuted = false;
};

struct Node {
    GlobalID id = 0;
    Serial serial = 0;
    Properties properties;
    bool isDescribed = false;  ///< Until then only a few of its properties are known.
    bool isRunning = false;
    std::optional<Volume> volume;
    std::optional<std::uint32_t> highestRate;  ///< Of the formats that a device offers.

    /// Its entries in the session manager's metadata, which say where it is to be linked, and the marks that our runs
    /// leave on their own nodes.
    Properties targets;
    /// The last "target.object" among them that was not a muting sink.
    std::optional<std::string> chosenTarget;

    [[nodiscard]] std::string_view name() const { return properties.text("node.name"); }
    [[nodiscard]] std::string_view mediaClass() const { return properties.text("media.class"); }
};

enum class Direction { input, output };

/// One channel of audio into or out of a node.
struct Port {
    GlobalID id = 0;
    Serial serial = 0;
    GlobalID node = 0;
    Direction direction = Direction::input;
    std::uint64_t index = 0;
    std::string name;
    std::string channel;  ///< "FL", "FR", "MONO", ...
};

struct Link {
    GlobalID outputNode = 0;
    GlobalID outputPort = 0;
    GlobalID inputNode = 0;
    GlobalID inputPort = 0;
};

/// The socket through which one of a card's devices plays or records. It holds the hardware's volume.
struct Route {
    std::int32_t index = 0;
    std::int32_t device = 0;
    std::string name;
    std::optional<Volume> volume;
};

/// A sound card or a Bluetooth device, which may have several nodes.
struct Card {
    Properties properties;
    std::map<std::int32_t, Route> routeOfDevice;
};

/// What the server holds, as plain values.
struct Graph {
    std::map<GlobalID, Node> nodes;
    std::map<GlobalID, Port> ports;
    std::map<GlobalID, Link> links;
    std::map<GlobalID, Card> cards;
    std::map<GlobalID, Properties> clients;
    Properties defaults;       ///< The session manager's choice of devices.
    Properties settings;       ///< The server's clock.
    Properties routeSettings;  ///< What the session manager remembers for roles of streams, such as the alerts' volume.
    /// The node name that the session manager remembers for alerts, as far as this connection has seen it told.
    std::optional<std::string> alertTarget;
    /// Muting an alert has made the session manager forget `alertTarget`, which it should be told again.
    bool isAlertTargetForgotten = false;

    [[nodiscard]] const Node* nodeWithID(std::optional<std::uint64_t> id) const;
    [[nodiscard]] const Node* nodeWithSerial(std::optional<Serial> serial) const;
    [[nodiscard]] const Node* nodeNamed(std::string_view name) const;

    /// In channel order.
    [[nodiscard]] std::vector<const Port*> portsOf(GlobalID node, Direction direction) const;
    [[nodiscard]] bool areLinked(GlobalID outputNode, GlobalID inputNode) const;

    [[nodiscard]] const Card* cardOf(const Node& node) const;
    [[nodiscard]] const Route* routeOf(const Node& node) const;
    /// Empty when the node has no client.
    [[nodiscard]] const Properties& clientOf(const Node& node) const;
};

}  // namespace lq::pipewire
