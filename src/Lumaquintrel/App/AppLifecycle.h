#pragma once

#include "Platform/Runtime/Signal.h"

namespace lq {

class EventLoop;

/// The main loop, and the ways in which the application is called on and ended. It needs Qt's application object.
class AppLifecycle {
public:
    /// From here on a signal that asks the process to end is an orderly quit. `loop` must outlive it.
    explicit AppLifecycle(EventLoop& loop);

    /// Runs Qt's loop, with the scheduler's turns inside it, and gives the exit status.
    int run();

    /// Ends `run` once the current turn is over. No window can refuse.
    void terminate(int exitStatus = 0);

    /// The user has launched the application again.
    Signal<> reopenRequested;
    /// Told once, at the end of `run`, however the application was ended. No turn follows.
    Signal<> willTerminate;

private:
    Subscription turns_;
    Subscription quitSignals_;
};

}  // namespace lq
