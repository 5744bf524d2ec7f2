/*
 * Takes a snapshot of what a running process holds, so that two moments in its life can be
 * compared. The figures come from two places: memory, descriptors and threads from the process's
 * folder under /proc, and its nodes, ports and links from one `pw-dump` of the server's graph.
 * Those objects are traced from the process id to its clients, and from the clients to what they
 * own. The snapshot is not atomic, as the process runs on while it is read. The comparison looks
 * at counts, and the texts kept beside them serve to explain a difference.
 */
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

// A line such as "VmRSS:     5120 kB" gives 5120: the search skips the padding and `stol` stops at
// the blank before the unit. A process that has ended but is not yet reaped has no such line,
// which leads to the throw.
long residentKiBOf(pid_t pid) {
    std::istringstream lines(contentsOf(fmt::format("/proc/{}/status", pid)));
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("VmRSS:"))
            return std::stol(line.substr(line.find_first_of("0123456789")));
    }
    throw std::runtime_error(fmt::format("process {} gives no resident size", pid));
}

/// What a descriptor is open on. A socket or a pipe is told by its kind alone, as its inode changes with each
/// connection; a poll set by how many descriptors it watches, and a timer by whether it is set.
std::string descriptorTarget(pid_t pid, int descriptor) {
    std::error_code error;
    // The process may close a descriptor between the listing of its folder and this call, so the
    // error is taken as a result and not thrown.
    std::string target = std::filesystem::read_symlink(fmt::format("/proc/{}/fd/{}", pid, descriptor), error);
    if (error)
        return "closed meanwhile";
    // "socket:[48213]" becomes "socket", so that two snapshots match even after a reconnect.
    if (target.starts_with("socket:") || target.starts_with("pipe:"))
        return target.substr(0, target.find(':'));
    if (target != "anon_inode:[eventpoll]" && target != "anon_inode:[timerfd]")
        return target;
    int watched = 0;
    bool isSet = false;
    try {
        std::istringstream lines(contentsOf(fmt::format("/proc/{}/fdinfo/{}", pid, descriptor)));
        for (std::string line; std::getline(lines, line);) {
            // The kernel writes one "tfd:" line for each descriptor that a poll set watches, and
            // "it_value: (0, 0)" for a timer that is not running.
            watched += line.starts_with("tfd:") ? 1 : 0;
            isSet = isSet || (line.starts_with("it_value:") && line.find("(0, 0)") == std::string::npos);
        }
    } catch (const std::exception&) {
        return "closed meanwhile";
    }
    return target == "anon_inode:[eventpoll]" ? fmt::format("{}, watching {}", target, watched)
                                              : fmt::format("{}, {}", target, isSet ? "set" : "not set");
}

/// A property of an object that `pw-dump` lists, as text; numbers and strings alike.
std::string property(const nlohmann::json& object, const char* key) {
    // A missing section or key gives an empty string. A number is dumped as its digits, so 42 and
    // "42" compare equal to an id turned into text.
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
    for (const auto& entry : std::filesystem::directory_iterator(fmt::format("/proc/{}/fd", pid))) {
        const int descriptor = std::stoi(entry.path().filename());
        footprint.openOn[descriptor] = descriptorTarget(pid, descriptor);
    }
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
    // Needs the finished set of clients, hence a pass of its own: the dump may list a node ahead
    // of its client.
    for (const auto& object : objects) {
        if (isA(object, "Node") && clients.contains(property(object, "client.id")))
            nodes.insert(std::to_string(object.value("id", 0)));
    }
    footprint.nodes = static_cast<int>(nodes.size());
    std::map<std::string, std::string> names;
    for (const auto& object : objects) {
        if (isA(object, "Node") || isA(object, "Port"))
            names[std::to_string(object.value("id", 0))] =
                property(object, isA(object, "Node") ? "node.name" : "port.name");
    }
    // An id without an entry in `names` yields an empty name, not an error.
    const auto nameOf = [&](const std::string& node, const std::string& port) {
        return fmt::format("{}:{}", names[node], names[port]);
    };
    for (const auto& object : objects) {
        const std::string input = property(object, "link.input.node");
        const std::string output = property(object, "link.output.node");
        if (isA(object, "Link") && (nodes.contains(input) || nodes.contains(output)))
            footprint.linksTo.insert(fmt::format("{} -> {}{}", nameOf(output, property(object, "link.output.port")),
                                                 nameOf(input, property(object, "link.input.port")),
                                                 clients.contains(property(object, "client.id")) ? "" : ", not ours"));
    }
    for (const auto& object : objects) {
        if (isA(object, "Port") && nodes.contains(property(object, "node.id")))
            ++footprint.ports;
        // Counted by who made the link, while `linksTo` goes by its ends: a link that another
        // client made to one of these nodes is listed there but not counted here.
        if (isA(object, "Link") && clients.contains(property(object, "client.id")))
            ++footprint.links;
    }
    return footprint;
}

// Resident memory is left out, as it varies by itself. Descriptors are compared by number alone: a
// pipe replaced by a socket still counts as the same amount.
bool Footprint::holdsAsMuchAs(const Footprint& other) const {
    return openOn.size() == other.openOn.size() && threads == other.threads && nodes == other.nodes &&
           ports == other.ports && links == other.links;
}

std::string Footprint::describe() const {
    return fmt::format("RSS {:.1f} MiB, {} descriptors, {} threads, {} nodes, {} ports, {} links",
                       static_cast<double>(residentKiB) / 1024, openOn.size(), threads, nodes, ports, links);
}

std::string Footprint::descriptorsApartFrom(const Footprint& other) const {
    // Compared by what they are open on, as the numbers are handed out again in another order.
    std::map<std::string, int> difference;
    // Three sockets here against two in `other` leave 1, printed as "+1 socket"; a negative count
    // means that `other` had more.
    for (const auto& [descriptor, target] : openOn)
        ++difference[target];
    for (const auto& [descriptor, target] : other.openOn)
        --difference[target];
    std::string text;
    for (const auto& [target, count] : difference) {
        if (count != 0)
            text += fmt::format("  {:+} {}\n", count, target);
    }
    // Empty when the descriptors match, even if threads, nodes or links differ.
    if (!text.empty()) {
        // Buffers come with links, some of which the session manager makes.
        text += "  links to or from its nodes:\n";
        for (const std::string& link : linksTo)
            text += fmt::format("    {}\n", link);
    }
    return text;
}

}  // namespace lq::soak
