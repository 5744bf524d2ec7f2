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
    retire();
}

void SoundListening::retire() {
    if (!listener_)
        return;
    // The listener may be the caller, so it goes in a later turn.
    retired_ = std::move(listener_);
    retiring_ = scheduler_.soon([this] { retired_.reset(); });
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
    listener_ = std::make_unique<ReleaseListener>(
        scheduler_, std::move(host), &HALReleaseListenerSession::build, [this] { listenerHeardSound(); },
        [this] { listenerEnded(); });
    if (!listener_->start(resumingAfterSleep))
        listener_.reset();
    return listener_ != nullptr;
}

void SoundListening::listenerHeardSound() {
    listenerEnded();
    events_.send(CaptureEvent::SoundHeardWhileReleased{events_.snapshot()});
}

void SoundListening::listenerEnded() {
    retire();
    if (std::exchange(isListeningForSound_, false))
        events_.send(CaptureEvent::ListeningForSoundChanged{});
}

}  // namespace lq
