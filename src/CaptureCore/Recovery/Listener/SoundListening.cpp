#include "CaptureCore/Recovery/Listener/SoundListening.h"

#include "CaptureCore/Pipeline/PipelineLog.h"
#include "CaptureCore/Recovery/Listener/HALReleaseListenerSession.h"

namespace lq {

SoundListening::SoundListening(Scheduler& scheduler, AudioSystem& audio, AudioPath& path, PipelineEvents& events)
    : scheduler_(scheduler), audio_(audio), path_(path), events_(events) {}

bool SoundListening::listenForSound() {
    if (path_.isRunning() || isListeningForSound_) {
        pipelineLog.info("listen: not started (pipeline running or a listener exists)");
        return false;
    }
    isListeningForSound_ = startListener(false);
    return isListeningForSound_;
}

void SoundListening::stopListening() {
    dropListener("stopped");
    listenerEnded();
}

void SoundListening::suspendListenerForSleep() {
    dropListener("sleep");
}

void SoundListening::resumeListenerAfterWake() {
    if (isListeningForSound_ && !listener_ && !startListener(true))
        listenerEnded();
}

void SoundListening::dropListener(std::string_view reason) {
    if (listener_)
        listener_->stop(reason);
    else  // There may never be another listener to clear up after the last.
        std::ignore = leftovers_.sweep();
    listener_.reset();
}

bool SoundListening::startListener(bool resumingAfterSleep) {
    ReleaseListenerHost host{
        .audio = audio_,
        .leftovers = leftovers_,
        .anotherProcessIsRunningOutput = [this] { return path_.buses().anotherAppIsPlaying(); },
        .destroyMutedTap =
            [this](AudioObjectID tap, const std::optional<std::string>& uid) {
                return path_.objects().destroyOrQuarantine({tap, uid}, undestroyedTapReason);
            },
    };
    listener_.emplace(
        scheduler_, std::move(host), &HALReleaseListenerSession::build, [this] { listenerHeardSound(); },
        [this] { listenerEnded(); });
    if (!listener_->start(resumingAfterSleep))
        listener_.reset();
    return listener_.has_value();
}

void SoundListening::listenerHeardSound() {
    listenerEnded();
    events_.send(CaptureEvent::SoundHeardWhileReleased{events_.snapshot()});
}

void SoundListening::listenerEnded() {
    listener_.reset();
    if (std::exchange(isListeningForSound_, false))
        events_.send(CaptureEvent::ListeningForSoundChanged{});
}

}  // namespace lq
