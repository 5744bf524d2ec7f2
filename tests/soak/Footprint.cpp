#include "soak/Footprint.h"

#include "support/TemporaryFolder.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>

namespace lq::soak {
namespace {

int entriesIn(const std::filesystem::path& folder) {
    const auto entries = std::filesystem::directory_iterator(folder);
    return static_cast<int>(std::distance(begin(entries), end(entries)));
}

long residentKiBOf(pid_t pid) {
    std::istringstream lines(contentsOf(fmt::format("/proc/{}/status", pid)));
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("VmRSS:"))
            return std::stol(line.substr(line.find_first_of("0123456789")));
    }
    throw std::runtime_error(fmt::format("process {} gives no resident size", pid));
}

/// A property of an object that `pw-dump` lists, as text; numbers and strings alike.
std::string property(const nlohmann::json& object, const char* key) {
    const auto props = object.find("info");
    if (props == object.end() || !props->contains("props") || !(*props)["props"].contains(key))
        return {};
    const nlohmann::json& value = (*props)["props"][key];
    return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace

Footprint Footprint::of(pid_t pid, PrivateSoundServer& server) {
    Footprint footprint;
    footprint.residentKiB = residentKiBOf(pid);
    footprint.descriptors = entriesIn(fmt::format("/proc/{}/fd", pid));
    footprint.threads = entriesIn(fmt::format("/proc/{}/task", pid));

    const auto objects = nlohmann::json::parse(server.run({"pw-dump", "--no-colors"}));
    const auto isA = [](const nlohmann::json& object, std::string_view type) {
        return object.value("type", "") == fmt::format("PipeWire:Interface:{}", type);
    };
    std::set<std::string> clients;
    std::set<std::string> nodes;
    for (const auto& object : objects) {
        if (isA(object, "Client") && property(object, "application.process.id") == std::to_string(pid))
            clients.insert(std::to_string(object.value("id", 0)));
    }
    for (const auto& object : objects) {
        if (isA(object, "Node") && clients.contains(property(object, "client.id")))
            nodes.insert(std::to_string(object.value("id", 0)));
    }
    footprint.nodes = static_cast<int>(nodes.size());
    for (const auto& object : objects) {
        if (isA(object, "Port") && nodes.contains(property(object, "node.id")))
            ++footprint.ports;
        if (isA(object, "Link") && clients.contains(property(object, "client.id")))
            ++footprint.links;
    }
    return footprint;
}

bool Footprint::holdsAsMuchAs(const Footprint& other) const {
    return descriptors == other.descriptors && threads == other.threads && nodes == other.nodes &&
           ports == other.ports && links == other.links;
}

std::string Footprint::describe() const {
    return fmt::format("RSS {:.1f} MiB, {} descriptors, {} threads, {} nodes, {} ports, {} links",
                       static_cast<double>(residentKiB) / 1024, descriptors, threads, nodes, ports, links);
}

}  // namespace lq::soak
