#pragma once

#include "Platform/Audio/Contract/AudioRig.h"

#include <gtest/gtest.h>

#include <atomic>

namespace lq {

using AudioRigFactory = std::unique_ptr<AudioRig> (*)();

/// What every audio system must do, so that what holds on the simulator holds on the real one. To run it, link
/// `AudioContract` and write `INSTANTIATE_TEST_SUITE_P(Name, AudioSystemContract, testing::Values(&makeRig));`.
class AudioSystemContract : public testing::TestWithParam<AudioRigFactory> {
protected:
    struct App {
        std::unique_ptr<AudioRig::Player> player;
        AudioObjectID process = noAudioObject;
    };

    struct Tap {
        AudioObjectID id = noAudioObject;
        std::string uid;
    };

    /// What an IOProc has seen.
    struct Tally {
        std::atomic<int> calls = 0;
        std::atomic<int> callsWithSound = 0;
        std::atomic<int> callsWithOutput = 0;
        /// In a row up to now, each beginning at the sample time where the one before ended.
        std::atomic<int> seamlessCalls = 0;
        /// Calls that did not begin where the one before ended.
        std::atomic<int> jumps = 0;
        std::atomic<int> misshapenCalls = 0;
    };

    struct Path {
        AudioObjectID aggregate = noAudioObject;
        IOProcID proc = 0;
        std::shared_ptr<Tally> tally = std::make_shared<Tally>();
    };

    /// A tap, and the gain at which a path plays it.
    using Bus = std::pair<Tap, float>;

    [[nodiscard]] bool eventually(const std::function<bool()>& holds);
    void letTimePass();

    /// Whether the output comes to sound each tone at its amplitude.
    [[nodiscard]] testing::AssertionResult sounds(const std::string& outputUID, const std::vector<Tone>& tones);

    /// Counts the calls of a new listener.
    [[nodiscard]] std::shared_ptr<int> listenTo(AudioObjectID object, PropertyAddress address);

    /// `noAudioObject` when no listed device has that UID.
    [[nodiscard]] AudioObjectID deviceWithUID(const std::string& uid);
    [[nodiscard]] AudioObjectID defaultOutput();

    // These throw when the system does not go along.

    /// Returns when the system reports it as playing.
    [[nodiscard]] App play(Tone tone, std::optional<std::string> outputUID = std::nullopt);
    [[nodiscard]] Tap createTap(TapDescription description, bool isMuted);
    [[nodiscard]] TapDescription everythingBut(AudioObjectList processes);
    /// An aggregate with an IOProc that plays the sum of the buses.
    [[nodiscard]] Path createPath(const std::string& outputUID, const std::vector<Bus>& buses);
    [[nodiscard]] Path startPath(const std::string& outputUID, const std::vector<Bus>& buses);

    const std::unique_ptr<AudioRig> rig = GetParam()();
    AudioSystem& audio = rig->audio();

private:
    int pathCount_ = 0;
};

}  // namespace lq
