/*
 * Runs the library's loop on its own thread, and lets other code wait for its events or have calls
 * made on it. A deferred call has two sources on that loop, an event for at once and a timer for
 * later, which both end in the same function.
 */
#include "Platform/Audio/PipeWire/Server/ServerThread.h"

#include <cerrno>
#include <mutex>
#include <system_error>

namespace lq::pipewire {

ServerThread::ServerThread() {
    static std::once_flag initialized;
    std::call_once(initialized, [] { pw_init(nullptr, nullptr); });

    loop_.reset(pw_thread_loop_new("sound-server", nullptr));
    if (!loop_)
        throw std::system_error(errno, std::generic_category(), "PipeWire could not be loaded");
    // This configuration gives the audio thread real-time priority. Later versions have merged it into the usual one.
    context_.reset(pw_context_new(loop(), toLibrary({{{PW_KEY_CONFIG_NAME, "client-rt.conf"}}}).release(), 0));
    // The context may still be null after this second try.
    if (!context_)
        context_.reset(pw_context_new(loop(), nullptr, 0));
    pw_thread_loop_start(loop_.get());
}

ServerThread::~ServerThread() {
    // Stopping joins the thread, so no event is being handled while the context and then the loop
    // are destroyed.
    pw_thread_loop_stop(loop_.get());
}

bool ServerThread::waitUntil(const std::function<bool()>& isDone, Duration limit) {
    timespec deadline{};
    // The deadline is a point in time, so wakeups that find nothing done do not extend the limit.
    pw_thread_loop_get_time(loop_.get(), &deadline, limit.count());
    while (!isDone()) {
        // The wait gives up the lock meanwhile. After a timeout the condition gets one last look.
        if (pw_thread_loop_timed_wait_full(loop_.get(), &deadline) != 0)
            return isDone();
    }
    return true;
}

DeferredCall::DeferredCall(ServerThread& thread, std::function<void()> call)
    : loop_(thread.loop()), call_(std::move(call)) {
    const auto onEvent = [](void* self, std::uint64_t) { static_cast<DeferredCall*>(self)->call_(); };
    const auto onTimer = [](void* data, std::uint64_t) {
        auto& self = *static_cast<DeferredCall*>(data);
        // Cleared before the call, so that the call can ask for another delay itself.
        self.isTimerRunning_ = false;
        self.call_();
    };
    event_ = pw_loop_add_event(loop_, onEvent, this);
    timer_ = pw_loop_add_timer(loop_, onTimer, this);
}

DeferredCall::~DeferredCall() {
    pw_loop_destroy_source(loop_, timer_);
    pw_loop_destroy_source(loop_, event_);
}

void DeferredCall::request() {
    pw_loop_signal_event(loop_, event_);
}

void DeferredCall::requestAfter(Duration delay) {
    if (std::exchange(isTimerRunning_, true))
        return;
    // 1.5 s becomes 1 second and 500000000 nanoseconds, counted from now.
    timespec time{.tv_sec = delay / 1s, .tv_nsec = (delay % 1s).count()};
    pw_loop_update_timer(loop_, timer_, &time, nullptr, false);
}

void DeferredCall::cancelDelayed() {
    if (std::exchange(isTimerRunning_, false))
        pw_loop_update_timer(loop_, timer_, nullptr, nullptr, false);
}

}  // namespace lq::pipewire
