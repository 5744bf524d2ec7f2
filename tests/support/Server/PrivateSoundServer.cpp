/*
 * Runs a sound system of its own in a temporary folder, made of a D-Bus daemon, PipeWire, its
 * PulseAudio bridge and WirePlumber, with null sinks for devices, and works it through
 * command-line tools. locations() gives the same sockets to this process and to the children, so
 * that all meet the same server. devices_ outlasts the daemons, which lets start() create the
 * devices anew after kill(). Tools go through run(), which runs the loop until they end; adding,
 * removing or choosing a device then waits until the server shows the change.
 */
#include "support/Server/PrivateSoundServer.h"

#include <fmt/format.h>

#include <algorithm>
#include <csignal>
#include <regex>
#include <set>
#include <sstream>

namespace lq {
namespace {

namespace fs = std::filesystem;

/// No service folders, so that the bus starts nothing.
constexpr std::string_view busConfiguration = R"(<busconfig>
  <type>session</type>
  <listen>unix:path={}</listen>
  <policy context="default">
    <allow send_destination="*"/> <allow receive_sender="*"/> <allow own="*"/>
  </policy>
</busconfig>)";

/// One cycle length, whatever the machine and whoever plays.
constexpr std::string_view clockConfiguration = R"(context.properties = {
    default.clock.rate = 48000
    default.clock.quantum = 1024
    default.clock.min-quantum = 1024
    default.clock.max-quantum = 1024
})";

// Two channels give "FL,FR" and six give "FL,FR,FC,LFE,RL,RR". The count must not exceed the eight
// names in the table.
std::string positionsOf(int channelCount) {
    constexpr std::string_view positions[] = {"FL", "FR", "FC", "LFE", "RL", "RR", "SL", "SR"};
    return channelCount == 1 ? "MONO" : fmt::format("{}", fmt::join(positions, positions + channelCount, ","));
}

// The pattern needs a group, whose text is the answer. No match gives an empty string, which
// callers take for "not there yet".
std::string firstMatch(const std::string& text, const std::string& pattern) {
    std::smatch match;
    return std::regex_search(text, match, std::regex(pattern)) ? match.str(1) : "";
}

}  // namespace

PrivateSoundServer::PrivateSoundServer(EventLoop& loop, Launch when) : loop_(loop) {
    for (const auto& [name, value] : locations())
        environment_.emplace_back(name, value);

    // The daemons read their configuration as they start, so these files must be written before
    // the launches. With its monitors off, WirePlumber does not bring the machine's own hardware
    // into the graph.
    folder_.write("config/pipewire/pipewire.conf.d/clock.conf", clockConfiguration);
    folder_.write("config/wireplumber/main.lua.d/60-no-hardware.lua",
                  "alsa_monitor.enabled = false\nv4l2_monitor.enabled = false\nlibcamera_monitor.enabled = false\n");
    folder_.write("config/wireplumber/bluetooth.lua.d/60-no-hardware.lua", "bluez_monitor.enabled = false\n");
    const fs::path busFile = folder_.write("bus.conf", fmt::format(busConfiguration, (folder_ / "bus").string()));
    // With --nofork the daemon stays the very process that ChildProcess started, and so can be
    // killed through it.
    bus_ = launch({"dbus-daemon", "--nofork", "--config-file", busFile});
    waitFor("the session bus", [&] { return fs::exists(folder_ / "bus"); });

    // No server runs yet, so these are only noted in devices_; start() creates them.
    addOutput({.uid = speakers, .name = "Speakers", .priority = 1000});
    addOutput({.uid = headphones, .name = "Headphones", .priority = 900});
    if (when == Launch::now)
        start();
}

PrivateSoundServer::~PrivateSoundServer() = default;

// The daemons.

std::unique_ptr<ChildProcess> PrivateSoundServer::launch(const std::vector<std::string>& command) const {
    return std::make_unique<ChildProcess>(command, clientOptions());
}

void PrivateSoundServer::start() {
    server_ = launch({"pipewire"});
    // The tool prints nothing to its output until the server answers, so each check starts it
    // afresh.
    waitFor("the server", [&] { return !run({"pw-cli", "info", "0"}).empty(); });
    // Until all are set up, the first is the default.
    std::ranges::stable_sort(devices_, std::greater{},
                             [](const Device& device) { return device.description.priority; });
    for (const Device& device : devices_)
        create(device);
    bridge_ = launch({"pipewire-pulse"});
    sessionManager_ = launch({"wireplumber"});
    // An adapter node gets its ports when the session manager sets it up, so ports show that
    // WirePlumber has taken the device on. Before its launch this wait would be in vain.
    for (const Device& device : devices_)
        waitFor("the device " + device.description.uid, [&] { return hasPorts(device); });
    // Without an output there is no default to wait for.
    if (std::ranges::any_of(devices_, &Device::isOutput))
        waitFor("a default output", [&] { return !defaultOutput().empty(); });
    waitFor("the PulseAudio bridge", [&] { return !run({"pactl", "info"}).empty(); });
}

// The bus and devices_ stay for the next start(). A null server_ also tells add() and
// removeDevice() to change the list alone.
void PrivateSoundServer::kill() {
    server_.reset();
    sessionManager_.reset();
    bridge_.reset();
}

void PrivateSoundServer::restart() {
    kill();
    start();
}

// A stopped server keeps its connections open but answers nothing, so tools that ask it something
// will not end until it is thawed. It must have been started, as server_ is null before.
void PrivateSoundServer::setFrozen(bool isFrozen) {
    server_->signal(isFrozen ? SIGSTOP : SIGCONT);
}

// Devices.

void PrivateSoundServer::addOutput(VirtualDevice device) {
    add({std::move(device), true});
}

void PrivateSoundServer::addInput(VirtualDevice device) {
    add({std::move(device), false});
}

void PrivateSoundServer::add(Device device) {
    // Noted even while the server runs, so that a restart creates it again.
    devices_.push_back(device);
    if (!server_)
        return;
    create(device);
    waitFor("the device " + device.description.uid, [&] { return hasPorts(device); });
}

void PrivateSoundServer::create(const Device& device) {
    const VirtualDevice& description = device.description;
    auto properties = description.properties;
    // insert() leaves keys that are already there, so a device's own properties win over these.
    // Without object.linger the node would vanish as soon as pw-cli, which made it, disconnects.
    properties.insert({{"factory.name", "support.null-audio-sink"},
                       {"object.linger", "true"},
                       {"node.name", description.uid},
                       {"node.description", description.name},
                       {"media.class", device.isOutput ? "Audio/Sink" : "Audio/Source/Virtual"},
                       {"audio.position", positionsOf(description.channelCount)},
                       {"priority.session", std::to_string(description.priority)},
                       {"priority.driver", std::to_string(description.priority)}});
    std::string text;
    for (const auto& [key, value] : properties)
        text += fmt::format("{}=\"{}\" ", key, value);
    run({"pw-cli", "create-node", "adapter", "{ " + text + "}"});
}

// Ports are listed as "node:port", one to a line. The newline in front ties the match to the start
// of a line, the first included, and the colon ends the name, so "speakers" matches neither
// "my-speakers:" nor "speakers2:". An output is sought among the input ports, since that is where
// players feed it.
bool PrivateSoundServer::hasPorts(const Device& device) {
    const std::string ports = "\n" + run({"pw-link", device.isOutput ? "--input" : "--output"});
    return ports.find("\n" + device.description.uid + ":") != std::string::npos;
}

void PrivateSoundServer::removeDevice(const std::string& uid) {
    // Taken off the list first, so that a restart does not bring it back.
    std::erase_if(devices_, [&](const Device& device) { return device.description.uid == uid; });
    if (!server_)
        return;
    run({"pw-cli", "destroy", nodeID(uid)});
    waitFor("the removal of " + uid, [&] { return nodeID(uid).empty(); });
}

void PrivateSoundServer::setDefaultOutput(const std::string& uid) {
    setDefaultDevice("sink", uid);
}

void PrivateSoundServer::setDefaultInput(const std::string& uid) {
    setDefaultDevice("source", uid);
}

// The configured key holds the wish, and the session manager answers it in default.audio, which is
// the one waited for. Doubled braces stand for single ones in fmt, so the value reads
// {"name":"speakers"} for a device of that uid.
void PrivateSoundServer::setDefaultDevice(const std::string& kind, const std::string& uid) {
    run({"pw-metadata", "0", "default.configured.audio." + kind, fmt::format(R"({{"name":"{}"}})", uid),
         "Spa:String:JSON"});
    waitFor(uid + " to become the default", [&] { return defaultDevice(kind) == uid; });
}

std::string PrivateSoundServer::defaultDevice(const std::string& kind) {
    // The raw string needs its own delimiter, because the pattern itself contains a parenthesis
    // followed by a quote.
    return firstMatch(run({"pw-metadata", "0", "default.audio." + kind}), R"re("name":\s*"([^"]*)")re");
}

void PrivateSoundServer::setSampleRate(int rate) {
    // Returns when the tool has ended, without waiting for the graph to change its rate.
    run({"pw-metadata", "--name", "settings", "0", "clock.force-rate", std::to_string(rate)});
}

std::string PrivateSoundServer::setting(const std::string& key) {
    return firstMatch(run({"pw-metadata", "--name", "settings", "0", key}), "value:'([^']*)'");
}

double PrivateSoundServer::volume(const std::string& uid) {
    double volume = 0;
    // "Volume: 0.40" gives 0.4. Without a match nothing is read and the answer stays 0, the same
    // as for a device turned all the way down.
    std::istringstream(firstMatch(run({"wpctl", "get-volume", nodeID(uid)}), "Volume: ([0-9.]+)")) >> volume;
    return volume;
}

void PrivateSoundServer::setVolume(const std::string& uid, double volume) {
    run({"wpctl", "set-volume", nodeID(uid), fmt::format("{}", volume)});
}

// Looking at the graph.

std::string PrivateSoundServer::nodeID(const std::string& nodeName) {
    // Each object begins with a line such as "\tid 34, type ...", followed by its properties. The
    // id is kept until the name turns up below it: the digits start at 4 and the comma is at 6,
    // which leaves "34". The quotes in the comparison demand the whole name.
    std::istringstream lines(run({"pw-cli", "list-objects", "Node"}));
    std::string id;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("\tid "))
            id = line.substr(4, line.find(',') - 4);
        else if (line.ends_with(fmt::format("node.name = \"{}\"", nodeName)))
            return id;
    }
    return {};
}

std::vector<std::string> PrivateSoundServer::linkedNodes(const std::string& nodeName) {
    // A port on a line of its own, then each of its links on an indented line: "  |-> node:port".
    constexpr std::size_t arrowWidth = 6;
    std::istringstream lines(run({"pw-link", "--links"}));
    // A set, as a stereo connection has a link for each channel but its peer should be named once.
    // It also sorts the answer.
    std::set<std::string> peers;
    bool isOurs = false;
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with(' '))
            isOurs = line.starts_with(nodeName + ":");
        else if (isOurs)
            peers.insert(line.substr(arrowWidth, line.rfind(':') - arrowWidth));
    }
    return {peers.begin(), peers.end()};
}

std::string PrivateSoundServer::rememberedStreams() const {
    const fs::path file = folder_ / "state/wireplumber/restore-stream";
    return fs::exists(file) ? contentsOf(file) : "";
}

// Running its tools.

std::vector<std::pair<std::string, std::optional<std::string>>> PrivateSoundServer::locations() const {
    const std::string runtime = folder_.path();
    // An entry without a value is one to be unset, as it could lead clients to another server. The
    // bus address must agree with the path written into bus.conf.
    return {{"XDG_RUNTIME_DIR", runtime},
            {"PIPEWIRE_RUNTIME_DIR", runtime},
            {"PIPEWIRE_REMOTE", std::nullopt},
            {"PULSE_RUNTIME_PATH", std::nullopt},
            {"PULSE_SERVER", "unix:" + runtime + "/pulse/native"},
            {"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + runtime + "/bus"}};
}

ChildProcess::Options PrivateSoundServer::clientOptions() const {
    // The fixed locale keeps the tools' words and decimal points as the parsers here expect them.
    // The system bus is pointed at a path where none listens.
    ChildProcess::Options options{.environment = {{"HOME", folder_.path()},
                                                  {"XDG_CONFIG_HOME", folder_ / "config"},
                                                  {"XDG_STATE_HOME", folder_ / "state"},
                                                  {"DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/dev/null"},
                                                  {"DISPLAY", ""},
                                                  {"LC_ALL", "C.UTF-8"}},
                                  .errors = folder_ / "log"};
    // Named here as well, so that a client finds this server while a newer one holds this process's environment. What
    // is unset there is unset for every server alike.
    for (const auto& [name, value] : locations()) {
        if (value)
            options.environment.insert_or_assign(name, *value);
    }
    return options;
}

fs::path PrivateSoundServer::newFile() {
    // Only makes up a name, a new one at each call, so that runs that overlap do not mix their
    // output.
    return folder_ / fmt::format("file-{}", ++fileCount_);
}

std::string PrivateSoundServer::run(const std::vector<std::string>& command) {
    auto options = clientOptions();
    options.output = newFile();
    ChildProcess tool(command, options);
    waitFor(fmt::format("{} to finish", fmt::join(command, " ")), [&] { return tool.exitStatus().has_value(); });
    // Other failures are not errors here: the tool's output, perhaps empty, is returned, which is
    // what lets start() ask again until a daemon answers.
    if (tool.exitStatus() == ChildProcess::cannotRun)
        throw std::runtime_error(command.front() + " is not installed");
    return contentsOf(options.output);
}

// Many conditions call run(), which waits here itself, so the loop runs within the loop. Patience
// is counted for each wait, not for a whole start().
void PrivateSoundServer::waitFor(const std::string& what, const std::function<bool()>& isDone) {
    if (!loop_.runUntil(isDone, patience))
        throw std::runtime_error(fmt::format("Waited in vain for {}. The log:\n{}", what, contentsOf(folder_ / "log")));
}

}  // namespace lq
