/*
 * Starts `paplay` or `pw-play` as a child process and feeds it a computed sine through a socket
 * that serves as its standard input. The constructor opens the socket, launches the player, starts
 * the feeding thread and then waits until the server shows a link for the player's node. From then
 * on the thread runs by itself and shares only the atomic amplitude with the test. It ends when
 * sending fails, so whatever ends a TonePlayer has to shut the socket down before the thread is
 * joined.
 */
#include "support/Server/TonePlayer.h"

#include <fmt/core.h>
#include <sys/socket.h>

#include <array>
#include <cmath>
#include <numbers>

namespace lq {
namespace {

// Used for the player's `--rate` as well as for the sine, so the two cannot drift apart.
constexpr int sampleRate = 48000;
constexpr std::size_t blockFrames = 1024;
/// The kernel doubles it, which makes a third of a second.
constexpr int bufferBytes = 64 * 1024;

std::vector<std::string> commandFor(const PlayerOptions& options, const std::string& nodeName) {
    // `insert` leaves a key that is already there, so an "application.name" among the test's own
    // properties wins over `appKey`.
    auto properties = options.properties;
    properties.insert({"node.name", nodeName});
    if (!options.appKey.empty()) {
        for (const char* key : {"application.id", "application.name"})
            properties.insert({key, options.appKey});
    }

    const std::string rate = fmt::format("--rate={}", sampleRate);
    if (options.kind == PlayerKind::pulseAudio) {
        std::vector<std::string> command{"paplay", "--raw", "--format=float32le", rate, "--latency-msec=200"};
        for (const auto& [key, value] : properties)
            command.push_back(fmt::format("--property={}={}", key, value));
        if (!options.device.empty())
            command.push_back("--device=" + options.device);
        return command;
    }

    std::string text;
    for (const auto& [key, value] : properties)
        text += fmt::format("{}=\"{}\" ", key, value);
    // The final "-" makes `pw-play` read standard input. Later options are inserted right behind
    // the program's name, which keeps "-" last.
    std::vector<std::string> command{"pw-play", "--format=f32", rate, "--properties={ " + text + "}", "-"};
    // The session manager remembers volumes and devices by role before all else, and `pw-play` always has one.
    if (!options.appKey.empty())
        command.insert(command.begin() + 1, "--media-role=" + options.appKey);
    if (!options.device.empty())
        command.insert(command.begin() + 1, "--target=" + options.device);
    return command;
}

}  // namespace

TonePlayer::TonePlayer(PrivateSoundServer& server, const PlayerOptions& options)
    : server_(server), nodeName_("player-" + server.newFile().filename().string()), amplitude_(options.amplitude) {
    // A socket, because writing to a pipe whose reader has died raises a signal.
    std::array<int, 2> ends{};
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0)
        throw std::system_error(errno, std::generic_category(), "socketpair");
    pipe_ = FileDescriptor(ends[0]);
    // Closed when the constructor returns. The player then holds the only copy of its end, so its
    // death makes `send` fail.
    const FileDescriptor playersEnd(ends[1]);
    // `send` blocks while the buffer is full, which paces the thread. A larger buffer would delay
    // a change of amplitude, because the sound already queued is played first.
    setsockopt(pipe_.get(), SOL_SOCKET, SO_SNDBUF, &bufferBytes, sizeof bufferBytes);

    auto launch = server.clientOptions();
    launch.input = playersEnd.get();
    process_ = std::make_unique<ChildProcess>(commandFor(options, nodeName_), launch);
    feeder_ = std::jthread([this, frequency = options.frequency] { feed(frequency); });
    try {
        server.waitFor(nodeName_ + " to be linked", [&] { return !server.linkedNodes(nodeName_).empty(); });
    } catch (...) {
        // The destructor does not run when the constructor throws, but `feeder_` is still joined,
        // and without this it could stay blocked in `send`.
        shutdown(pipe_.get(), SHUT_RDWR);
        throw;
    }
}

TonePlayer::~TonePlayer() {
    // `feeder_` is declared last and so is joined first, while `pipe_` is still open. `feed` does
    // not look at the thread's stop token: the shutdown is what ends it.
    process_->kill();
    shutdown(pipe_.get(), SHUT_RDWR);
}

void TonePlayer::feed(double frequency) {
    std::array<float, 2 * blockFrames> block{};
    // Time comes from the count of all frames so far, so the phase runs on smoothly from block to
    // block: the second block begins at frame 1024, or 21.3 ms.
    for (std::uint64_t first = 0;; first += blockFrames) {
        const double amplitude = amplitude_;
        for (std::size_t frame = 0; frame < blockFrames; ++frame) {
            const double time = static_cast<double>(first + frame) / sampleRate;
            block[2 * frame] = static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * frequency * time));
            block[2 * frame + 1] = block[2 * frame];
        }
        // MSG_NOSIGNAL turns the death of the player into an error return. That, or a block sent
        // only in part, ends the thread.
        if (TEMP_FAILURE_RETRY(send(pipe_.get(), block.data(), sizeof block, MSG_NOSIGNAL)) != sizeof block)
            return;
    }
}

void TonePlayer::setMuted(bool isMuted) {
    server_.run({"wpctl", "set-mute", server_.nodeID(nodeName_), isMuted ? "1" : "0"});
}

void TonePlayer::moveTo(const std::string& deviceUID) {
    // The target is given by the device's serial, which is not its node ID. It is cut from the
    // printed line, so that `object.serial = "57"` gives 57: `stoull` stops at the closing quote.
    const std::string device = server_.run({"pw-cli", "info", server_.nodeID(deviceUID)});
    constexpr std::string_view key = "object.serial = \"";
    const std::string serial = std::to_string(std::stoull(device.substr(device.find(key) + key.size())));
    server_.run({"pw-metadata", server_.nodeID(nodeName_), "target.object", serial, "Spa:Id"});
}

}  // namespace lq
