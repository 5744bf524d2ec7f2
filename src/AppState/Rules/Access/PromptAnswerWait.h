#pragma once

#include "Platform/Runtime/Clocks.h"

namespace lq {

/// Tells when the user has dealt with the system's permission prompt, which shows only in the focus that it takes away.
class PromptAnswerWait {
public:
    /// A prompt that has not taken the focus by then is not coming.
    static constexpr auto graceTime = 3s;

    enum class Phase { waitingForActivation, asking, askingAfterFocusLeft, answered };
    enum class Event { becameActive, resignedActive, graceEnded };

    explicit PromptAnswerWait(bool applicationIsActive)
        : phase_(applicationIsActive ? Phase::asking : Phase::waitingForActivation) {}

    /// Answers the phase after the event.
    Phase handle(Event event);

    [[nodiscard]] Phase phase() const { return phase_; }

private:
    Phase phase_;
};

}  // namespace lq
