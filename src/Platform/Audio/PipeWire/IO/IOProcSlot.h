#pragma once

#include "Platform/Audio/IOProc.h"

#include <atomic>
#include <thread>
#include <utility>

namespace lq::pipewire {

/// Holds an IOProc for the audio thread, which never waits for the main thread.
class IOProcSlot {
public:
    /// Main thread, while stopped. Answers the IOProc that it held.
    IOProc exchange(IOProc proc) { return std::exchange(proc_, std::move(proc)); }

    /// Main thread, while stopped.
    void start() { state_ = State::started; }

    /// Main thread. Waits for a call that is under way; there is none after it.
    void stop() {
        while (true) {
            State seen = State::started;
            if (state_.compare_exchange_strong(seen, State::stopped) || seen == State::stopped)
                return;
            std::this_thread::yield();
        }
    }

    [[nodiscard]] bool isStarted() const { return state_ != State::stopped; }

    /// Audio thread. Hands the IOProc to `use` if it is started.
    template <typename Use>
    void ifStarted(Use&& use) {
        State seen = State::started;
        if (!state_.compare_exchange_strong(seen, State::inUse))
            return;
        use(std::as_const(proc_));
        state_ = State::started;
    }

private:
    enum class State { stopped, started, inUse };

    std::atomic<State> state_ = State::stopped;
    IOProc proc_;
};

}  // namespace lq::pipewire
