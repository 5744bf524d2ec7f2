#pragma once

#include "Platform/Runtime/FileDescriptor.h"
#include "support/Server/PrivateSoundServer.h"

#include <atomic>
#include <thread>

namespace lq {

enum class PlayerKind {
    native,     ///< `pw-play`
    pulseAudio  ///< `paplay`
};

struct PlayerOptions {
    double frequency = 1000;
    double amplitude = 0.1;
    PlayerKind kind = PlayerKind::native;
    std::string appKey = "org.example.Player";      ///< Empty for a program that gives itself no id.
    std::string device;                             ///< The UID of the output that it asks for; empty for the default.
    std::map<std::string, std::string> properties;  ///< More of its stream's.
};

/// A real program that plays an endless stereo sine at 48 kHz to the private server. It is linked to something when the
/// constructor returns, and killed by the destructor.
class TonePlayer {
public:
    TonePlayer(PrivateSoundServer& server, const PlayerOptions& options);
    ~TonePlayer();

    [[nodiscard]] pid_t pid() const { return process_->pid(); }
    [[nodiscard]] bool isRunning() { return !process_->exitStatus(); }
    [[nodiscard]] const std::string& nodeName() const { return nodeName_; }

    /// Heard within about half a second. With 0 it goes on playing, but digital silence.
    void setAmplitude(double amplitude) { amplitude_ = amplitude; }
    /// As the desktop's own mixer would.
    void setMuted(bool isMuted);
    void moveTo(const std::string& deviceUID);

private:
    void feed(double frequency);

    PrivateSoundServer& server_;
    std::string nodeName_;
    std::atomic<double> amplitude_;
    FileDescriptor pipe_;
    std::unique_ptr<ChildProcess> process_;
    std::jthread feeder_;
};

}  // namespace lq
