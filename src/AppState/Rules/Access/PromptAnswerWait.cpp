/*
 * Steps through the phases of a permission prompt, ignoring events that mean nothing in the
 * current phase. Once the focus has left, only its return counts as an answer; the end of the
 * grace time no longer does.
 */
#include "AppState/Rules/Access/PromptAnswerWait.h"

namespace lq {

PromptAnswerWait::Phase PromptAnswerWait::handle(Event event) {
    switch (phase_) {
    case Phase::waitingForActivation:
        if (event == Event::becameActive)
            phase_ = Phase::asking;
        break;
    case Phase::asking:
        if (event == Event::resignedActive)
            phase_ = Phase::askingAfterFocusLeft;
        else if (event == Event::graceEnded)
            phase_ = Phase::answered;
        break;
    case Phase::askingAfterFocusLeft:
        if (event == Event::becameActive)
            phase_ = Phase::answered;
        break;
    case Phase::answered: break;
    }
    return phase_;
}

}  // namespace lq
