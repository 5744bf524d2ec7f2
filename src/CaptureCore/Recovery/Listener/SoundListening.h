#pragma once

#include "CaptureCore/Pipeline/Path/AudioPath.h"
#include "CaptureCore/Pipeline/PipelineEvents.h"
#include "CaptureCore/Recovery/Listener/ReleaseListener.h"

namespace lq {

/// The pipeline's side of listening for sound: it lasts from the owner's request until the sound or the end, also
/// through a sleep in which no listener exists.
class SoundListening {
public:
    SoundListening(Scheduler& scheduler, AudioSystem& audio, AudioPath& path, PipelineEvents& events);

    [[nodiscard]] bool listenForSound();
    void stopListening();
    void suspendListenerForSleep();
    void resumeListenerAfterWake();

    /// Stops the listener and tells nobody.
    void dropListener(std::string_view reason);

    [[nodiscard]] bool isListeningForSound() const { return isListeningForSound_; }

private:
    [[nodiscard]] bool startListener(bool resumingAfterSleep);
    void listenerHeardSound();
    void listenerEnded();
    /// Lets go of the listener, which is stopped.
    void retire();

    Scheduler& scheduler_;
    AudioSystem& audio_;
    AudioPath& path_;
    PipelineEvents& events_;

    bool isListeningForSound_ = false;
    ReleaseListenerLeftovers leftovers_;
    std::unique_ptr<ReleaseListener> listener_;  ///< While listening, absent only during sleep.
    std::unique_ptr<ReleaseListener> retired_;   ///< Until the turn in which it was let go is over.
    Timer retiring_;
};

}  // namespace lq
