/*
 * Answers the settle watcher's questions from an audio system, with a plain default in place of
 * each failed read, so that callers have no error to handle.
 */
#include "CaptureCore/Recovery/Settle/SystemSettleHAL.h"

#include "Platform/Audio/ObserveProperty.h"

namespace lq {

Subscription SystemSettleHAL::addListener(AudioObjectID object, PropertyAddress address,
                                          std::function<void()> onChange) {
    return observeProperty(audio_, object, address, std::move(onChange));
}

AudioObjectID SystemSettleHAL::defaultOutputDevice() {
    return audio_.get(systemAudioObject, property::defaultOutputDevice).valueOr(noAudioObject);
}

std::optional<AudioObjectID> SystemSettleHAL::ownProcessObject() {
    // A failed lookup and an answer of `noAudioObject` both end as none, so callers have one case
    // to test.
    const AudioObjectID process = audio_.processObject(audio_.host().processID).valueOr(noAudioObject);
    return process == noAudioObject ? std::nullopt : std::optional(process);
}

AudioObjectList SystemSettleHAL::processObjects() {
    // A failed read looks the same as a system without processes.
    return audio_.get(systemAudioObject, property::processes).valueOr({});
}

AudioObjectList SystemSettleHAL::outputStreams(AudioObjectID device) {
    return audio_.get(device, property::streams(PropertyScope::output)).valueOr({});
}

}  // namespace lq
