#pragma once

#include "Platform/Audio/AudioSystem.h"
#include "Platform/Runtime/Scheduler.h"
#include "support/Recording.h"
#include "support/Simulator/Sound.h"

#include <memory>

namespace lq {

/// An audio system, and the world around it as far as the contract needs to act on it.
///
/// It begins connected, with nothing playing and with two stereo outputs that run at 48 kHz, can run at 44.1 kHz and
/// have a volume. `speakers` is the default.
class AudioRig {
public:
    /// The UIDs of the outputs.
    static constexpr const char* speakers = "speakers";
    static constexpr const char* headphones = "headphones";

    /// Another process, which plays until it is dropped.
    class Player {
    public:
        virtual ~Player() = default;
        [[nodiscard]] virtual ProcessID processID() const = 0;
    };

    virtual ~AudioRig() = default;

    [[nodiscard]] virtual AudioSystem& audio() = 0;
    [[nodiscard]] virtual Scheduler& scheduler() = 0;

    /// Runs the main thread's turns until `isDone` holds (true) or `limit` has passed (false).
    virtual bool runUntil(const std::function<bool()>& isDone, Duration limit) = 0;

    /// To the output of that UID, or else to the default one. Each player is a run of the same application.
    [[nodiscard]] virtual std::unique_ptr<Player> play(Tone tone, std::optional<std::string> outputUID) = 0;

    /// What the output sounds from now on, while the main thread's turns run.
    [[nodiscard]] virtual Recording record(const std::string& outputUID, Duration duration) = 0;

    // These need not have taken effect when they return.

    virtual void unplug(const std::string& outputUID) = 0;
    virtual void plugIn(const std::string& outputUID) = 0;
    virtual void stopService() = 0;
    /// Both outputs come back with it. Players need not.
    virtual void startService() = 0;
};

}  // namespace lq
