/*
 * Ties a presenter to the context of the window it was made in and reaches every collaborator
 * through that. Except for the context's own members, the accessors go by way of the audio
 * controller.
 */
#include "Lumaquintrel/Studio/Shell/Presenting/Presenter.h"

#include "Lumaquintrel/Audio/AudioController.h"
#include "Lumaquintrel/Studio/Shell/Presenting/StudioContext.h"

namespace lq {

void Presenter::classBegin() {
    // Must come before `appear`, whose accessors dereference the context.
    context_ = &StudioContext::of(*this);
    appear();
}

void Presenter::commitThenAct(std::function<void()> action) {
    // Timers that are no longer pending are swept out at each call, so the list does not grow with
    // every click.
    std::erase_if(pendingActions_, [](const Timer& timer) { return !timer.isPending(); });
    pendingActions_.push_back(context_->presetActions.commitThenAct(std::move(action)));
}

const StudioServices& Presenter::services() const {
    return context_->services;
}

SoundDevices& Presenter::soundDevices() const {
    return audio().devices();
}

SoundCurve& Presenter::soundCurve() const {
    return audio().curve();
}

SoundMixer& Presenter::soundMixer() const {
    return audio().mixer();
}

SoundMeters& Presenter::soundMeters() const {
    return audio().meters();
}

SoundStatus& Presenter::soundStatus() const {
    return audio().status();
}

Scheduler& Presenter::scheduler() const {
    return audio().scheduler();
}

StudioNavigationModel& Presenter::navigation() const {
    return context_->navigation;
}

StudioMotion& Presenter::motion() const {
    return context_->motion;
}

}  // namespace lq
