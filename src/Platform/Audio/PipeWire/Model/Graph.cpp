/*
 * Looks up nodes, ports, cards, routes and clients in the graph by following the numbers that the
 * server keeps as text in an object's properties. An absent or unreadable number leads to a null
 * or empty answer, so callers can chain lookups and test only the end.
 */
#include "Platform/Audio/PipeWire/Model/Graph.h"

#include <algorithm>
#include <charconv>

namespace lq::pipewire {
namespace {

template <typename Key, typename Value>
const Value* find(const std::map<Key, Value>& values, std::optional<std::uint64_t> key) {
    // A number that does not fit the key type counts as not found. Without the range check,
    // 4294967296 would be cut to the 32-bit ID 0 and could find the wrong object.
    const auto found = key && std::in_range<Key>(*key) ? values.find(static_cast<Key>(*key)) : values.end();
    return found == values.end() ? nullptr : &found->second;
}

}  // namespace

std::optional<std::uint64_t> parseNumber(std::string_view text) {
    std::uint64_t number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be digits: "48000Hz" stops early, while "" and "-1" do not parse at all.
    return error == std::errc{} && stop == end ? std::optional(number) : std::nullopt;
}

std::string_view Properties::text(std::string_view key) const {
    const auto found = entries.find(key);
    return found == entries.end() ? std::string_view{} : found->second;
}

const Node* Graph::nodeWithID(std::optional<std::uint64_t> id) const {
    return find(nodes, id);
}

const Node* Graph::nodeWithSerial(std::optional<Serial> serial) const {
    for (const auto& [id, node] : nodes) {
        // An absent serial equals no node's serial, so it finds nothing.
        if (node.serial == serial)
            return &node;
    }
    return nullptr;
}

const Node* Graph::nodeNamed(std::string_view name) const {
    for (const auto& [id, node] : nodes) {
        if (node.name() == name)
            return &node;
    }
    return nullptr;
}

std::vector<const Port*> Graph::portsOf(GlobalID node, Direction direction) const {
    std::vector<const Port*> found;
    for (const auto& [id, port] : ports) {
        if (port.node == node && port.direction == direction)
            found.push_back(&port);
    }
    // The map yields ports by global ID, which says nothing of channel order.
    std::ranges::sort(found, {}, &Port::index);
    return found;
}

bool Graph::areLinked(GlobalID outputNode, GlobalID inputNode) const {
    return std::ranges::any_of(links, [&](const auto& entry) {
        return entry.second.outputNode == outputNode && entry.second.inputNode == inputNode;
    });
}

const Card* Graph::cardOf(const Node& node) const {
    return find(cards, node.properties.number("device.id"));
}

const Route* Graph::routeOf(const Node& node) const {
    const Card* card = cardOf(node);
    return card ? find(card->routeOfDevice, node.properties.number("card.profile.device")) : nullptr;
}

const Properties& Graph::clientOf(const Node& node) const {
    // Static, because the caller gets a reference that must outlive this call.
    static const Properties none;
    const Properties* client = find(clients, node.properties.number("client.id"));
    return client ? *client : none;
}

}  // namespace lq::pipewire
