#pragma once

#include "Platform/Audio/AudioSystem.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// What the audio path asks about single objects. Main thread. A query that throws, throws `CapturePipelineError`; the
// others serve teardowns and checks, which must go on whatever they find.

namespace lq {

struct OutputDevice {
    AudioObjectID id = noAudioObject;
    std::string uid;
    std::string name;

    bool operator==(const OutputDevice&) const = default;
};

/// Throws, also when there is no default output.
[[nodiscard]] OutputDevice readDefaultOutputDevice(AudioSystem& audio);
/// None where that would throw.
[[nodiscard]] std::optional<OutputDevice> findDefaultOutputDevice(AudioSystem& audio);

/// The audio service has gone, and has not come back yet: until it does, nothing of the system can be read. Its return
/// is announced as `property::serviceRestarted`.
[[nodiscard]] bool isAudioServiceAway(AudioSystem& audio);

/// The process object that every system tap must leave out, or it would hear its own output. Throws.
[[nodiscard]] AudioObjectID ownProcessObject(AudioSystem& audio);

/// Throws.
[[nodiscard]] std::string readStringProperty(AudioSystem& audio, AudioObjectID object, Property<std::string> which);

/// None when the object lacks the property or it cannot be read.
[[nodiscard]] std::optional<std::uint32_t> readUInt32Property(AudioSystem& audio, AudioObjectID object,
                                                              Property<std::uint32_t> which);

/// The frames that render storage for this aggregate must hold: its buffer frame size, and at least 4096.
[[nodiscard]] int readCapacityFrames(AudioSystem& audio, AudioObjectID aggregate);

[[nodiscard]] std::optional<std::vector<std::string>> readAggregateTapList(AudioSystem& audio, AudioObjectID aggregate);
[[nodiscard]] std::optional<std::set<AudioObjectID>> readTapProcessSet(AudioSystem& audio, AudioObjectID tap);

/// The system may hand a UID back in another letter case.
[[nodiscard]] bool isSameUID(std::string_view first, std::string_view second);

/// Whether `object` is still the one that was created with `uid`, and so is ours to destroy. It is not when it is gone
/// or its ID now names another object. One whose UID cannot be read counts as ours: forgetting a muted tap is the worse
/// mistake.
[[nodiscard]] bool isStillOurs(AudioSystem& audio, AudioObjectID object, Property<std::string> uidProperty,
                               std::string_view uid);

}  // namespace lq
