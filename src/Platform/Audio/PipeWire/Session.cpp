#include "Platform/Audio/PipeWire/Session.h"

#include "Platform/Audio/PipeWire/Model/DeviceRules.h"
#include "Platform/Audio/PipeWire/Model/StreamRules.h"
#include "Platform/Runtime/ApplicationIdentity.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <utility>

namespace lq::pipewire {
namespace {

/// The server drops a client's nodes a moment after its process ends, which is when an update's relaunch starts. A
/// process that has ended but is not yet reaped runs no more either.
bool isRunning(ProcessID process) {
    std::ifstream stat(fmt::format("/proc/{}/stat", process));
    std::string line;
    if (!std::getline(stat, line))
        return false;
    // The name in parentheses may hold spaces and parentheses of its own; the state follows the last one.
    const std::size_t end = line.rfind(')');
    if (end == std::string::npos || end + 2 >= line.size())
        return false;
    const char state = line[end + 2];
    return state != 'Z' && state != 'X' && state != 'x';
}

/// A healthy server answers within milliseconds.
constexpr Duration answerLimit = 3s;
/// The session manager takes some tens of milliseconds to move a stream.
constexpr Duration mutingLimit = 1s;

constexpr auto forcedRateKey = "clock.force-rate";
/// Beside the forced rate, "<rate> <pid>": whose it is, so that the next run can take it back after a crash.
constexpr auto forcerKey = "com.quelvarin.Lumaquintrel.force-rate";

}  // namespace

Session::Session(ServerThread& thread, Core core, ObjectIDSource& ids, ProcessID ownProcess, Handlers handlers)
    : thread_(thread), ids_(ids), handlers_(std::move(handlers)), routing_(thread, [this] { route(); }),
      connection_(std::move(core), {.caughtUp = [this] { describe(); },
                                    .lost =
                                        [this] {
                                            handlers_.lost();
                                            thread_.wakeWaiter();
                                        }}),
      mirror_(thread, connection_, [this] { noteChange(); }), graph_(mirror_.graph()), devices_(ids),
      processes_(ids, ownProcess), muter_(thread, connection_, mirror_, ownProcess), alerts_(connection_, mirror_),
      links_(connection_, [this] { noteChange(); }), ownProcess_(ownProcess) {
    noteChange();
}

Session::~Session() {
    handlers_ = {.described = [](const ObjectTable&) {}, .lost = [] {}};
    taps_.clear();
    if (forcedRate_)
        releaseForcedRate(*forcedRate_);
    settle();
}

// Following the server.

void Session::noteChange() {
    isDescribed_ = false;
    if (!std::exchange(needsRouting_, true))
        routing_.request();
}

void Session::route() {
    needsRouting_ = false;
    isDescribed_ = false;
    if (isLost())
        return;
    alerts_.update();
    // The session manager binds the metadata itself when an alert stream comes, and a binding of ours in the same
    // moment has left both connections waiting for good: the server reads nothing more from a connection until the
    // owner of the metadata that it binds has answered, and the owner is the session manager. So the defaults are not
    // read again while a stand-in of ours waits to be linked.
    mirror_.holdRereading(alerts_.isStandInWaiting());

    const auto isMuting = [](const auto& entry) { return entry.second.description.isMuted; };
    std::vector<Playback> muted;
    std::vector<Playback> tappable;
    std::set<Serial> tappedWhileMuted;
    for (const Playback& playback : processes_.update(graph_)) {
        const bool isMuted = std::ranges::any_of(
            taps_, [&](const auto& entry) { return isMuting(entry) && entry.second.hears(playback); });
        if (isMuted)
            muted.push_back(playback);
        // Until it has left its device it would be heard twice. Once it has, it keeps its links while the session
        // manager takes it back there for a moment, as when its muted taps are all made again: the library frees the
        // buffers of a link that goes at once, but a cycle of the aggregate may read them a moment later.
        const Serial stream = playback.stream->serial;
        if (isMuted && (!muter_.isStillHeard(playback) || tappedWhileMuted_.contains(stream)))
            tappedWhileMuted.insert(stream);
        if (!isMuted || tappedWhileMuted.contains(stream))
            tappable.push_back(playback);
    }
    tappedWhileMuted_ = std::move(tappedWhileMuted);

    const bool hasMutedTap = std::ranges::any_of(taps_, isMuting);
    muter_.update(muted, hasMutedTap);
    isMutingInForce_ = !hasMutedTap || muter_.hasSilenced(muted);

    std::vector<WantedLink> links = muter_.introductions(muted);
    for (const auto& [id, aggregate] : aggregates_)
        aggregate->addWantedLinks(graph_, taps_, tappable, links);
    links_.update(links);

    connection_.beginRoundTrip();
}

void Session::describe() {
    isUnresponsive_ = false;
    if (needsRouting_)
        return;

    releaseRateOfEndedRun();
    for (const auto& [id, aggregate] : aggregates_) {
        if (const auto rate = aggregate->runner().takeNewRate())
            devices_.noteObservedRate(aggregate->device(), *rate);
    }
    devices_.update(graph_);

    ObjectTable table;
    devices_.describe(graph_, table);
    describeProcesses(processes_.update(graph_), table);

    AudioObjectList devices = devices_.ids();
    for (const auto& [id, aggregate] : aggregates_) {
        aggregate->describe(devices_, table);
        devices.push_back(id);
    }
    for (const auto& [id, tap] : taps_) {
        table.put(id, property::objectClass, AudioObjectClass::tap);
        table.put(id, property::name, tap.description.name);
        table.put(id, property::tapUID, tap.uid);
        table.put(id, property::tapDescription, tap.description);
    }

    const AudioObjectID output = devices_.idOf(defaultDevice(graph_, PropertyScope::output));
    const AudioObjectID input = devices_.idOf(defaultDevice(graph_, PropertyScope::input));
    table.put(systemAudioObject, property::objectClass, AudioObjectClass::system);
    table.put(systemAudioObject, property::devices, std::move(devices));
    table.put(systemAudioObject, property::defaultOutputDevice, output);
    table.put(systemAudioObject, property::defaultSoundEffectsDevice, devices_.idOf(alerts_.destination()));
    if (const auto level = alerts_.level())
        table.put(systemAudioObject, property::alertVolume, *level);
    table.put(systemAudioObject, property::defaultInputDevice, input);

    isDescribed_ = true;
    handlers_.described(std::move(table));
    thread_.wakeWaiter();
}

void Session::describeProcesses(const std::vector<Playback>& playbacks, ObjectTable& table) const {
    AudioObjectList list;
    for (const Process& process : processes_.all()) {
        bool plays = false;
        std::set<AudioObjectID> outputs;
        for (const Playback& playback : playbacks) {
            if (playback.process != process.id)
                continue;
            plays = plays || isPlaying(playback);
            outputs.insert(devices_.idOf(playback.destination));
        }
        outputs.erase(noAudioObject);

        list.push_back(process.id);
        table.put(process.id, property::objectClass, AudioObjectClass::process);
        table.put(process.id, property::name, process.identity.applicationName);
        table.put(process.id, property::processID, process.processID);
        table.put(process.id, property::isRunningOutput, plays);
        table.put(process.id, property::processOutputDevices, AudioObjectList(outputs.begin(), outputs.end()));
    }
    table.put(systemAudioObject, property::processes, std::move(list));
}

bool Session::isPlaying(const Playback& playback) const {
    return isAudible(*playback.stream) && std::ranges::none_of(aggregates_, [&](const auto& entry) {
               return entry.second->findsSilent(graph_, taps_, playback);
           });
}

// Waiting for it.

std::optional<ProcessID> Session::anotherCopy() const {
    // By the first node of each: the server numbers nodes in the order they are made, and tells every client of them
    // in that order. So two copies that see each other agree on which came first, and one that sees only its own nodes
    // came first, as the other will see once it has its own. Every connection has an alert stand-in, also one that
    // builds no path, so that tells nothing.
    std::optional<Serial> ownFirst;
    std::optional<std::pair<Serial, ProcessID>> otherFirst;
    for (const auto& [id, node] : graph_.nodes) {
        const Properties& client = graph_.clientOf(node);
        const auto pid = client.number("pipewire.sec.pid");
        if (!pid || client.text("application.id") != applicationIdentifier ||
            node.name().starts_with(alertStandInPrefix))
            continue;
        if (std::cmp_equal(*pid, ownProcess_)) {
            ownFirst = std::min(ownFirst.value_or(node.serial), node.serial);
        } else if (isRunning(static_cast<ProcessID>(*pid)) && (!otherFirst || node.serial < otherFirst->first)) {
            otherFirst = {node.serial, static_cast<ProcessID>(*pid)};
        }
    }
    if (!otherFirst || (ownFirst && *ownFirst < otherFirst->first))
        return std::nullopt;
    return otherFirst->second;
}

AudioStatus Session::settle() {
    return waitUntil([this] { return !links_.isWaiting(); });
}

AudioStatus Session::learnAlerts() {
    // Without an output the stand-in has nowhere to go, and it is learned when one comes.
    return waitUntil([this] {
        return !alerts_.isLearning() || std::ranges::none_of(graph_.nodes, [](const auto& entry) {
            return deviceScope(entry.second) == PropertyScope::output;
        });
    });
}

AudioStatus Session::waitUntil(const std::function<bool()>& isDone) {
    route();
    // A teardown is dozens of calls. When the server hangs, only the first of them waits.
    const Duration limit = isUnresponsive_ ? Duration::zero() : answerLimit;
    const bool hasEnded = thread_.waitUntil([&] { return isLost() || (isDescribed_ && isDone()); }, limit);
    if (isLost())
        return AudioStatus::notRunning;
    isUnresponsive_ = !hasEnded && !isDescribed_;
    return hasEnded ? AudioStatus::ok : AudioStatus::timedOut;
}

// Devices.

const Node* Session::nodeOf(AudioObjectID id) const {
    const Device* device = devices_.withID(id);
    return device ? graph_.nodeWithSerial(device->node) : nullptr;
}

AudioStatus Session::setDefaultDevice(AudioObjectID device, PropertyScope scope) {
    const Node* node = nodeOf(device);
    if (!node)
        return aggregates_.contains(device) ? AudioStatus::illegalOperation : AudioStatus::badObject;
    if (deviceScope(*node) != scope)
        return AudioStatus::illegalOperation;
    if (!mirror_.hasSessionManager())
        return AudioStatus::notRunning;
    const nlohmann::json choice{{"name", std::string(node->name())}};
    const bool isOutput = scope == PropertyScope::output;
    mirror_.setDefault(isOutput ? "default.configured.audio.sink" : "default.configured.audio.source",
                       choice.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    return settle();
}

AudioStatus Session::setVolume(AudioObjectID device, float position) {
    const Node* node = nodeOf(device);
    const Volume* volume = node ? volumeOf(graph_, *node) : nullptr;
    if (!volume)
        return AudioStatus::badObject;
    if (!std::isfinite(position))
        return AudioStatus::illegalOperation;
    mirror_.setVolume(*node, gainsAtSliderPosition(*volume, std::clamp(position, 0.0F, 1.0F)));
    return settle();
}

AudioStatus Session::setAlertDevice(AudioObjectID device) {
    const Node* node = nodeOf(device);
    if (!node)
        return aggregates_.contains(device) ? AudioStatus::illegalOperation : AudioStatus::badObject;
    if (deviceScope(*node) != PropertyScope::output)
        return AudioStatus::illegalOperation;
    if (!alerts_.hasRole())
        return node == alerts_.destination() ? AudioStatus::ok : AudioStatus::illegalOperation;

    // The node may be gone after any wait.
    const Serial serial = node->serial;
    const auto isThere = [&] { return graph_.nodeWithSerial(serial) != nullptr; };
    alerts_.beginMove(*node);
    AudioStatus status = waitUntil([&] { return !isThere() || alerts_.isStandInLinked(); });
    if (status == AudioStatus::ok && isThere()) {
        alerts_.sendStandIn(*graph_.nodeWithSerial(serial));
        status = waitUntil([&] { return !isThere() || alerts_.isStandInAt(*graph_.nodeWithSerial(serial)); });
    }
    alerts_.endMove();
    noteChange();
    if (status != AudioStatus::ok)
        return status;
    return isThere() ? settle() : AudioStatus::badObject;
}

AudioStatus Session::setAlertVolume(float level) {
    if (!alerts_.hasRole())
        return AudioStatus::illegalOperation;
    if (!(level >= 0 && level <= 1))
        return AudioStatus::illegalOperation;
    alerts_.setLevel(level);
    return settle();
}

AudioStatus Session::setSampleRate(AudioObjectID device, double rate) {
    const Node* node = nodeOf(device);
    if (!node)
        return AudioStatus::illegalOperation;
    const auto available = availableRates(*node, devices_.withID(device)->sampleRate);
    if (std::ranges::none_of(available, [&](SampleRateRange range) { return range.contains(rate); }))
        return AudioStatus::illegalOperation;
    const auto wanted = static_cast<std::uint32_t>(std::lround(rate));
    if (wanted == unforcedRate(graph_)) {
        mirror_.setSetting(forcedRateKey, "0");
        mirror_.removeSetting(forcerKey);
        forcedRate_.reset();
    } else {
        mirror_.setSetting(forcedRateKey, std::to_string(wanted));
        mirror_.setSetting(forcerKey, fmt::format("{} {}", wanted, ownProcess_));
        forcedRate_ = wanted;
    }
    return settle();
}

void Session::releaseForcedRate(std::uint32_t rate) {
    // Someone else may have forced another rate since, and that is theirs.
    if (graph_.settings.number(forcedRateKey) == rate)
        mirror_.setSetting(forcedRateKey, "0");
    mirror_.removeSetting(forcerKey);
    forcedRate_.reset();
}

void Session::releaseRateOfEndedRun() {
    if (forcedRate_ || !graph_.settings.has(forcerKey))
        return;
    std::istringstream forcer{std::string(graph_.settings.text(forcerKey))};
    std::uint32_t rate = 0;
    ProcessID process = 0;
    forcer >> rate >> process;
    const bool isConnected = std::ranges::any_of(graph_.clients, [&](const auto& entry) {
        return entry.second.number("pipewire.sec.pid") == std::optional<std::uint64_t>(process);
    });
    if (!isConnected)
        releaseForcedRate(rate);
}

// Taps and aggregates.

AudioResult<AudioObjectID> Session::createTap(const TapDescription& description) {
    if (!description.isMixdown || description.isMono)
        return AudioStatus::illegalOperation;
    const AudioObjectID id = ids_.next();
    taps_[id] = {fmt::format("tap-{}", id), description};
    if (const AudioStatus status = settle(); status != AudioStatus::ok) {
        taps_.erase(id);
        noteChange();
        return status;
    }
    // A stream that is slow to move does not fail the tap: it is muted when it has moved.
    if (description.isMuted && mirror_.hasSessionManager())
        thread_.waitUntil([this] { return isLost() || isMutingInForce_; }, mutingLimit);
    return id;
}

// What we destroy is gone whether or not the server answers: it reads the request when it wakes, or it has died.

AudioStatus Session::destroyTap(AudioObjectID tap) {
    if (taps_.erase(tap) == 0)
        return AudioStatus::badObject;
    settle();
    return AudioStatus::ok;
}

AudioStatus Session::destroyAggregate(AudioObjectID aggregate) {
    const auto found = aggregates_.find(aggregate);
    if (found == aggregates_.end())
        return AudioStatus::badObject;
    // While the server sets up or takes down a node's links it sends the node event descriptors, and those that
    // reach a node whose proxy has already gone stay open in this process for good. So the links go first, and the
    // node only once the server has answered for them.
    found->second->runner().stop();
    settle();
    aggregates_.erase(aggregate);
    settle();
    return AudioStatus::ok;
}

AudioResult<AudioObjectID> Session::createAggregate(AggregateDescription description) {
    const Device* device = devices_.outputWithUID(description.mainSubDeviceUID);
    if (!device)
        return AudioStatus::badObject;
    if (std::ranges::any_of(aggregates_, [&](const auto& entry) { return entry.second->uid() == description.uid; }))
        return AudioStatus::illegalOperation;

    AudioObjectList taps;
    for (const std::string& uid : std::exchange(description.tapUIDs, {})) {
        const auto tap = std::ranges::find_if(taps_, [&](const auto& entry) { return entry.second.uid == uid; });
        if (tap != taps_.end()) {
            taps.push_back(tap->first);
            description.tapUIDs.push_back(uid);
        }
    }

    auto created =
        std::make_unique<Aggregate>(connection_, ids_, std::move(description), std::move(taps), *device, routing_);
    const AudioObjectID id = created->id();
    const Aggregate& aggregate = *(aggregates_[id] = std::move(created));
    if (const AudioStatus status = waitUntil([&] { return aggregate.isInGraph(graph_); }); status != AudioStatus::ok) {
        aggregates_.erase(id);
        noteChange();
        return status;
    }
    return id;
}

Aggregate* Session::findAggregate(AudioObjectID aggregate) {
    const auto found = aggregates_.find(aggregate);
    return found == aggregates_.end() ? nullptr : found->second.get();
}

}  // namespace lq::pipewire
