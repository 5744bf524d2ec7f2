#include "CaptureCore/Recovery/IdleOutputDetector.h"

namespace lq {

IdleOutputAction IdleOutputDetector::tick(bool ioAdvanced, bool heardAudio) {
    hasHeardAudio_ = hasHeardAudio_ || heardAudio;
    if (phase_ == Phase::off)
        return IdleOutputAction::none;

    ++seconds_;
    if (phase_ == Phase::checkingRest && !heardAudio && seconds_ < restCheckSeconds)
        return IdleOutputAction::none;
    if (heardAudio || !ioAdvanced) {
        enter(Phase::counting);
        return IdleOutputAction::none;
    }
    if (phase_ == Phase::checkingRest)
        return IdleOutputAction::restDidNotHold;
    return seconds_ % restAfterSeconds == 0 ? IdleOutputAction::rest : IdleOutputAction::none;
}

void IdleOutputDetector::beginRest() {
    enter(Phase::checkingRest);
}

void IdleOutputDetector::endFailedRest(bool anotherAppIsPlaying) {
    enter(anotherAppIsPlaying ? Phase::counting : Phase::off);
}

void IdleOutputDetector::enter(Phase phase) {
    phase_ = phase;
    seconds_ = 0;
}

}  // namespace lq
