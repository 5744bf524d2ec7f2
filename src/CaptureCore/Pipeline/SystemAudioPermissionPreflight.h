#pragma once

#include "Platform/Audio/AudioSystem.h"

namespace lq {

/// Makes the system ask for permission to record its audio, by holding a tap that changes nothing the user hears.
/// Main thread. Failures are `CapturePipelineError`s, whose `isPermissionDenial` tells a refusal from the rest.
class SystemAudioPermissionPreflight {
public:
    /// Creates the tap, or throws and leaves none. `audio` outlives it.
    explicit SystemAudioPermissionPreflight(AudioSystem& audio);
    SystemAudioPermissionPreflight(const SystemAudioPermissionPreflight&) = delete;
    SystemAudioPermissionPreflight& operator=(const SystemAudioPermissionPreflight&) = delete;
    ~SystemAudioPermissionPreflight();

    /// When it throws the tap is kept, and the destructor tries once more.
    void removeTap();

private:
    AudioSystem& audio_;
    AudioObjectID tapID_ = noAudioObject;
};

}  // namespace lq
