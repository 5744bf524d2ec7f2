/*
 * Measures a stretch of work on the main thread against a one-shot timer. `workBegan` arms it; if
 * it expires, a signal handler on that same thread stores the stack. `workEnded` disarms it, turns
 * a stored stack into JSON and passes it to the subscriber through the scheduler. Work that never
 * ends is therefore never reported.
 */
#include "Platform/Crash/HangWatchdog.h"

#include "Platform/Crash/InterruptedStack.h"
#include "Platform/Runtime/ApplicationIdentity.h"
#include "Platform/Text/Json.h"

#include <unistd.h>

#include <atomic>
#include <csignal>
#include <span>

namespace lq {
namespace {

/// One thread's stack as a tree without branches, whose root is the innermost frame.
std::string callStackTreeJSON(const InterruptedStack& stack, const MainImage& image) {
    Json frames = Json::array();
    const std::span<const std::uintptr_t> offsets = stack.offsets();
    // Goes from the outermost frame inwards, since each frame takes the tree so far as its
    // `subFrames`. Offsets 10, 20 and 30, innermost first, give 30, then 20 around it, then 10
    // around both.
    for (auto innermost = offsets.rbegin(); innermost != offsets.rend(); ++innermost) {
        const std::uintptr_t offset = *innermost;
        Json frame{{"binaryName", applicationName},
                   {"offsetIntoBinaryTextSegment", offset},
                   {"sampleCount", 1},
                   {"subFrames", std::move(frames)}};
        if (image.uuid)
            frame["binaryUUID"] = *image.uuid;
        frames = Json::array({std::move(frame)});
    }
    const Json callStack{{"threadAttributed", true}, {"callStackRootFrames", std::move(frames)}};
    return jsonText({{"callStackPerThread", true}, {"callStacks", Json::array({callStack})}});
}

}  // namespace

/// A timer that notes the stack of the thread that made it. Its clock stands still while the machine sleeps.
class HangWatchdog::Alarm {
public:
    explicit Alarm(const MainImage& image) : image_(image) {
        InterruptedStack::prepare();
        struct sigaction action {};
        action.sa_sigaction = ring;
        action.sa_flags = SA_SIGINFO | SA_RESTART;
        ::sigaction(SIGRTMIN, &action, nullptr);

        sigevent event{.sigev_value{.sival_ptr = this}, .sigev_signo = SIGRTMIN, .sigev_notify = SIGEV_THREAD_ID};
        event._sigev_un._tid = ::gettid();  // NOLINT(cppcoreguidelines-pro-type-union-access): only way to name it
        // Without a timer `set` does nothing, so no hang is ever noted, but all calls stay valid.
        if (timer_t timer{}; ::timer_create(CLOCK_MONOTONIC, &event, &timer) == 0)
            timer_ = timer;
    }

    Alarm(const Alarm&) = delete;
    Alarm& operator=(const Alarm&) = delete;

    ~Alarm() {
        if (timer_)
            ::timer_delete(*timer_);
    }

    /// Zero switches it off.
    void set(Duration delay) {
        // No interval is given, so it rings once for each arming. A delay of 2.5 s becomes 2 s and
        // 500000000 ns.
        const itimerspec setting{.it_value{.tv_sec = delay / 1s, .tv_nsec = (delay % 1s).count()}};
        if (timer_)
            ::timer_settime(*timer_, 0, &setting, nullptr);
    }

    /// Gives the stack if it rang.
    [[nodiscard]] std::optional<InterruptedStack> stop() {
        set(Duration::zero());
        // The timer is already off, so no new ring overwrites the stack during the copy. Clearing
        // the flag keeps this ring out of the next stretch of work.
        return hasRung_.exchange(false) ? std::optional{stack_} : std::nullopt;
    }

private:
    static void ring(int, siginfo_t* info, void*) {
        // The same signal sent by other means does not carry a pointer to an `Alarm`.
        if (info->si_code != SI_TIMER)
            return;
        // The signal may land between a failed system call and the code that reads its `errno`.
        const int interruptedError = errno;
        Alarm& alarm = *static_cast<Alarm*>(info->si_value.sival_ptr);
        alarm.stack_ = InterruptedStack::capture(alarm.image_);
        alarm.hasRung_ = true;
        errno = interruptedError;
    }

    const MainImage& image_;
    std::optional<timer_t> timer_;
    InterruptedStack stack_;
    std::atomic<bool> hasRung_ = false;
};

HangWatchdog::HangWatchdog(Scheduler& scheduler, MainImage image, Duration threshold)
    : scheduler_(scheduler), image_(std::move(image)), threshold_(threshold) {}

HangWatchdog::~HangWatchdog() = default;

Subscription HangWatchdog::subscribe(Subscriber subscriber) {
    subscriber_ = std::move(subscriber);
    // The timer signals the thread that creates it, so this must run on the thread to be watched.
    alarm_ = std::make_unique<Alarm>(image_);
    return Subscription([this] {
        alarm_.reset();
        // Cleared along with the alarm, because `workEnded` uses `alarm_` unchecked whenever this
        // is set.
        workingSince_.reset();
        delivery_.cancel();
    });
}

void HangWatchdog::workBegan() {
    // A repeated call keeps the first start time and does not put off the alarm.
    if (!alarm_ || workingSince_)
        return;
    workingSince_ = scheduler_.wallTime();
    alarm_->set(threshold_);
}

void HangWatchdog::workEnded() {
    const std::optional<WallTime> began = std::exchange(workingSince_, std::nullopt);
    if (!began)
        return;
    if (const std::optional<InterruptedStack> stack = alarm_->stop()) {
        const DiagnosticPayload payload{.begin = *began, .hangs = {{callStackTreeJSON(*stack, image_), image_.build}}};
        delivery_ = scheduler_.soon([this, payload] { subscriber_(payload); });
    }
}

}  // namespace lq
