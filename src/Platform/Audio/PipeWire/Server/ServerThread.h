#pragma once

#include "Platform/Audio/PipeWire/Server/Handles.h"
#include "Platform/Runtime/Clocks.h"

#include <functional>

namespace lq::pipewire {

/// The thread on which the server's events arrive, so that a new stream is caught however busy the main thread is. It
/// holds its lock while it handles them; the main thread takes the same lock (`std::scoped_lock`) for everything.
class ServerThread {
public:
    ServerThread();
    ~ServerThread();

    void lock() { pw_thread_loop_lock(loop_.get()); }
    void unlock() { pw_thread_loop_unlock(loop_.get()); }

    /// Lets events in until `isDone` holds (true) or `limit` has passed (false). Main thread, locked exactly once.
    bool waitUntil(const std::function<bool()>& isDone, Duration limit);
    /// Makes `waitUntil` look again.
    void wakeWaiter() { pw_thread_loop_signal(loop_.get(), false); }

    [[nodiscard]] pw_loop* loop() const { return pw_thread_loop_get_loop(loop_.get()); }
    /// Null when the library is not properly installed.
    [[nodiscard]] pw_context* context() const { return context_.get(); }

private:
    Owned<pw_thread_loop, pw_thread_loop_destroy> loop_;
    Owned<pw_context, pw_context_destroy> context_;
};

/// A call that is made on the server thread when asked for. Several requests may lead to one call.
class DeferredCall {
public:
    DeferredCall(ServerThread& thread, std::function<void()> call);
    DeferredCall(const DeferredCall&) = delete;
    DeferredCall& operator=(const DeferredCall&) = delete;
    ~DeferredCall();

    /// Any thread, also the audio thread.
    void request();
    /// Does nothing while an earlier delay is running.
    void requestAfter(Duration delay);
    /// Takes back a `requestAfter` whose delay is still running.
    void cancelDelayed();

private:
    pw_loop* loop_;
    std::function<void()> call_;
    spa_source* event_;
    spa_source* timer_;
    bool isTimerRunning_ = false;
};

}  // namespace lq::pipewire
