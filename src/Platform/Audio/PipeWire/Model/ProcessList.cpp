/*
 * Groups the graph's playback streams by the program behind them and keeps that list from one
 * update to the next. A stream is matched first by its connection, then by process ID, and
 * otherwise starts a new entry. Only after all streams are placed are closed connections and the
 * programs left without any removed. This program's own entry is made at construction and stays.
 */
#include "Platform/Audio/PipeWire/Model/ProcessList.h"

#include "Platform/Audio/PipeWire/Model/DeviceRules.h"
#include "Platform/Audio/PipeWire/Model/StreamRules.h"
#include "Platform/Text/OutsideName.h"

#include <algorithm>

namespace lq::pipewire {
namespace {

constexpr ProcessID highestRealProcessID = 1 << 22;

ClientIdentity identityOf(const Node& stream, const Properties& client) {
    const auto text = [&](std::string_view key) {
        // The stream's entry wins wherever it exists, even an empty one; the client's fills in the
        // rest.
        return std::string(stream.properties.has(key) ? stream.properties.text(key) : client.text(key));
    };
    ClientIdentity identity{.sandboxID = text("pipewire.access.portal.app_id"),
                            .applicationID = text("application.id"),
                            .applicationName = cleanedName(text("application.name")),
                            .binaryName = text("application.process.binary"),
                            .iconName = text("application.icon-name")};

    // The peer of a PulseAudio client's connection is the bridge, so there the client's own word has to do.
    const bool isBridged = text("client.api") == "pipewire-pulse";
    const bool hasForeignProcessID = !identity.sandboxID.empty() || text("pulse.server.type") == "tcp";
    const auto pid = isBridged ? parseNumber(text("application.process.id")) : client.number("pipewire.sec.pid");
    // An absent pid compares as less than 0, so it is never dereferenced. A bridged client that is
    // sandboxed or comes over TCP names a pid that need not mean the same process here.
    if (pid > 0U && *pid <= highestRealProcessID && !(isBridged && hasForeignProcessID))
        identity.localProcess = static_cast<ProcessID>(*pid);
    return identity;
}

/// The client's serial, or the stream's own when it was made without a client.
Serial connectionOf(const Graph& graph, const Node& stream) {
    return graph.clientOf(stream).number("object.serial").value_or(stream.serial);
}

bool isConnected(const Graph& graph, Serial connection) {
    // Nodes are searched too, since a stream without a client is known by its own serial.
    return graph.nodeWithSerial(connection) || std::ranges::any_of(graph.clients, [&](const auto& entry) {
               return entry.second.number("object.serial") == connection;
           });
}

}  // namespace

ProcessList::ProcessList(ObjectIDSource& ids, ProcessID ownProcess) : ids_(ids) {
    processes_.push_back({.id = ids_.next(), .processID = ownProcess, .identity = {.localProcess = ownProcess}});
}

std::vector<Playback> ProcessList::update(const Graph& graph) {
    const Node* defaultOutput = defaultDevice(graph, PropertyScope::output);
    std::vector<Playback> playbacks;
    for (const auto& [id, node] : graph.nodes) {
        if (!isTappable(node))
            continue;
        const Node* target = targetOf(graph, node);
        const Node* destination = target ? target : defaultOutput;
        // The ID is copied out at once, because a later processOf() may grow the vector and move
        // its elements. With neither a target nor a default output, the destination is null and
        // not counted as elsewhere.
        playbacks.push_back({&node, processOf(graph, node).id, destination, destination != defaultOutput});
    }

    // Pruning comes after the streams are placed. A program that closed one connection and opened
    // another since the last update is thus still found by its pid and keeps its object ID.
    for (Process& process : processes_)
        std::erase_if(process.clients, [&](Serial client) { return !isConnected(graph, client); });
    // Copied before the erasure, which shifts elements while the comparison is still needed.
    const AudioObjectID own = processes_.front().id;
    std::erase_if(processes_, [&](const Process& process) { return process.clients.empty() && process.id != own; });
    return playbacks;
}

const Process& ProcessList::processOf(const Graph& graph, const Node& stream) {
    const Serial connection = connectionOf(graph, stream);
    for (const Process& process : processes_) {
        if (process.clients.contains(connection))
            return process;
    }

    ClientIdentity identity = identityOf(stream, graph.clientOf(stream));
    for (Process& process : processes_) {
        // An identity without a local process equals no process ID, so such connections are not
        // merged with each other.
        if (identity.localProcess == process.processID) {
            process.clients.insert(connection);
            return process;
        }
    }

    const AudioObjectID id = ids_.next();
    // Adding the object ID keeps made-up numbers distinct and above the real range: object 40 gets
    // 4194304 + 40 = 4194344.
    const ProcessID processID = identity.localProcess.value_or(highestRealProcessID + static_cast<ProcessID>(id));
    return processes_.emplace_back(Process{id, processID, std::move(identity), {connection}});
}

const Process* ProcessList::withID(AudioObjectID id) const {
    const auto found = std::ranges::find(processes_, id, &Process::id);
    return found == processes_.end() ? nullptr : &*found;
}

const Process* ProcessList::withProcessID(ProcessID processID) const {
    const auto found = std::ranges::find(processes_, processID, &Process::processID);
    return found == processes_.end() ? nullptr : &*found;
}

}  // namespace lq::pipewire
