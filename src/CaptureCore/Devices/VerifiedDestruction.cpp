/*
 * Compares an object's current UID with the expected one just before destroying it, and answers
 * `badObject` without a destroy call when the check fails.
 */
#include "CaptureCore/Devices/VerifiedDestruction.h"

#include "CaptureCore/Devices/AudioQueries.h"

namespace lq {

AudioStatus destroyTapIfOurs(AudioSystem& audio, AudioObjectID tap, const std::optional<std::string>& uid) {
    // The order matters: a null ID is turned away first, even when no UID is known.
    const bool isOurs = tap != noAudioObject && (!uid || isStillOurs(audio, tap, property::tapUID, *uid));
    return isOurs ? audio.destroyProcessTap(tap) : AudioStatus::badObject;
}

bool isOurAggregate(AudioSystem& audio, AudioObjectID aggregate, std::string_view uid) {
    return aggregate != noAudioObject && isStillOurs(audio, aggregate, property::deviceUID, uid);
}

AudioStatus destroyAggregateIfOurs(AudioSystem& audio, AudioObjectID aggregate, std::string_view uid) {
    return isOurAggregate(audio, aggregate, uid) ? audio.destroyAggregate(aggregate) : AudioStatus::badObject;
}

}  // namespace lq
