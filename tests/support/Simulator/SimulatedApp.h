#pragma once

#include "Platform/Audio/AudioObject.h"
#include "support/Simulator/Sound.h"

#include <optional>
#include <string>

namespace lq {

class SimulatedDevice;
class SimulatedWorld;

/// Who a simulated process is.
struct ProcessDescription {
    std::string name;
    std::optional<std::string> bundleID;
    /// A bundle "/Applications/<identifier>.app" has that identifier; any other bundle has none.
    std::optional<std::string> executablePath;
    std::optional<ProcessID> responsibleProcess;  ///< None when it answers for itself.
    ProcessID processID = 0;                      ///< 0 to be given a new one.
};

/// A test's handle on one process that uses sound. It lives as long as its audio system, also after it has quit.
class SimulatedApp {
public:
    SimulatedApp(SimulatedWorld& world, ProcessDescription description)
        : world_(world), description_(std::move(description)) {}
    SimulatedApp(const SimulatedApp&) = delete;
    SimulatedApp& operator=(const SimulatedApp&) = delete;

    /// Its process object: `noAudioObject` after it has quit, and another one after the service restarted.
    [[nodiscard]] AudioObjectID id() const { return id_; }
    [[nodiscard]] ProcessID processID() const { return description_.processID; }
    [[nodiscard]] const ProcessDescription& description() const { return description_; }

    SimulatedApp& play(Sound sound = Tone{});
    /// Sends zeros, and is reported as playing.
    SimulatedApp& playSilence() { return play(Sound()); }
    /// Sends zeros, which keeps an aggregate running, but is not reported as playing.
    SimulatedApp& holdStreamOpen();
    /// Sends nothing, and keeps its device.
    SimulatedApp& pause();
    void quit();

    /// Plays to `device` whenever that is there, and not to the default output.
    SimulatedApp& sendTo(SimulatedDevice& device);
    SimulatedApp& followDefaultOutput();

    [[nodiscard]] bool hasQuit() const { return hasQuit_; }
    [[nodiscard]] bool isPlaying() const { return stream_ == Stream::playing; }
    [[nodiscard]] bool isSending() const { return isPlaying() || stream_ == Stream::heldOpen; }
    [[nodiscard]] const Sound& sound() const { return sound_; }
    /// Where its sound is meant to go; none before it first played.
    [[nodiscard]] const SimulatedDevice* outputDevice() const;

private:
    friend class SimulatedWorld;
    enum class Stream { none, paused, heldOpen, playing };

    SimulatedApp& setStream(Stream stream, Sound sound);

    SimulatedWorld& world_;
    ProcessDescription description_;
    AudioObjectID id_ = noAudioObject;
    bool hasQuit_ = false;
    Stream stream_ = Stream::none;
    Sound sound_;
    const SimulatedDevice* target_ = nullptr;
};

}  // namespace lq
