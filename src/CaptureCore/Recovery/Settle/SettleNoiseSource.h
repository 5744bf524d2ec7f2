#pragma once

#include "Platform/Audio/AudioObject.h"

namespace lq {

/// What changed while the audio system was settling.
struct SettleNoiseSource {
    enum class Kind {
        processOutput,  ///< A process started or stopped playing.
        deviceList,
        processList,
        deviceFormat,   ///< The watched output's rate, streams or stream formats.
        deviceRunning,  ///< Whether anything plays to the watched output.
    };

    Kind kind = Kind::processOutput;
    AudioObjectID process = noAudioObject;  ///< For `processOutput` only.

    bool operator==(const SettleNoiseSource&) const = default;
};

}  // namespace lq
