#pragma once

#include "Platform/Audio/AudioSystem.h"

#include <optional>
#include <string>
#include <string_view>

// An ID that was kept may have come to name somebody else's object, so an object is destroyed only while it answers
// with the UID that it was made with. `isRemoved` holds for the status when nothing of ours is left. Main thread.

namespace lq {

/// A tap whose UID was never read is taken to be ours.
[[nodiscard]] AudioStatus destroyTapIfOurs(AudioSystem& audio, AudioObjectID tap,
                                           const std::optional<std::string>& uid);

[[nodiscard]] bool isOurAggregate(AudioSystem& audio, AudioObjectID aggregate, std::string_view uid);
[[nodiscard]] AudioStatus destroyAggregateIfOurs(AudioSystem& audio, AudioObjectID aggregate, std::string_view uid);

}  // namespace lq
