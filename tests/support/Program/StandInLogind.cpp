/*
 * Answers requests for delay locks on sleep over D-Bus and sends the signals that announce sleep
 * and wake. The constructor connects, registers the object and starts a timer that works off
 * waiting calls again and again. Each lock is a pipe: the caller gets the writing end, and the
 * reading end kept here shows when it is let go.
 */
#include "support/Program/StandInLogind.h"

#include <fcntl.h>
#include <poll.h>
#include <systemd/sd-bus.h>

#include <algorithm>
#include <array>
#include <system_error>

namespace lq {
namespace {

constexpr const char* object = "/org/freedesktop/login1";
constexpr const char* manager = "org.freedesktop.login1.Manager";

// The sd-bus functions return a negative errno value on failure.
void check(int result) {
    if (result < 0)
        throw std::system_error(-result, std::generic_category(), "the stand-in for logind");
}

sd_bus* connect(const std::string& address) {
    sd_bus* bus = nullptr;
    check(sd_bus_new(&bus));
    check(sd_bus_set_address(bus, address.c_str()));
    check(sd_bus_set_bus_client(bus, 1));
    check(sd_bus_start(bus));
    return bus;
}

}  // namespace

StandInLogind::StandInLogind(Scheduler& scheduler, const std::string& busAddress, Role role)
    : scheduler_(scheduler), bus_(connect(busAddress), sd_bus_flush_close_unref) {
    const auto onCall = [](sd_bus_message* call, void* self, sd_bus_error*) {
        const bool isInhibit = sd_bus_message_is_method_call(call, manager, "Inhibit") > 0;
        // Zero tells sd-bus that the call was not handled here, so it goes on to its default
        // answer.
        return isInhibit ? static_cast<StandInLogind*>(self)->inhibit(call) : 0;
    };
    check(sd_bus_add_object(bus_.get(), nullptr, object, onCall, this));
    // Without flags the request fails, and so throws, if another connection owns the name.
    if (role == Role::genuine)
        check(sd_bus_request_name(bus_.get(), "org.freedesktop.login1", 0));
    answerCalls();
}

void StandInLogind::announce(bool isGoingToSleep) {
    check(sd_bus_emit_signal(bus_.get(), object, manager, "PrepareForSleep", "b", static_cast<int>(isGoingToSleep)));
    // The bus handles one connection's messages in order, so the reply to this call proves that
    // the signal before it has been passed on.
    check(sd_bus_call_method(bus_.get(), "org.freedesktop.DBus", "/", "org.freedesktop.DBus", "GetId", nullptr, nullptr,
                             ""));
}

std::size_t StandInLogind::delayLockCount() const {
    return std::ranges::count_if(locks_, [](const FileDescriptor& lock) {
        pollfd hangUp{.fd = lock.get()};
        // With no events asked for, poll still reports a hang-up once every copy of the writing
        // end is closed. Zero therefore means that the lock is held.
        return poll(&hangUp, 1, 0) == 0;
    });
}

void StandInLogind::answerCalls() {
    while (sd_bus_process(bus_.get(), nullptr) > 0) {
    }
    nextAnswers_ = scheduler_.after(5ms, [this] { answerCalls(); });
}

int StandInLogind::inhibit(sd_bus_message* call) {
    const char* what = nullptr;
    const char* mode = nullptr;
    // The arguments are what, who, why and mode; who and why are skipped. Anything but exactly
    // "sleep" and "delay" is refused with an error.
    if (sd_bus_message_read(call, "ssss", &what, nullptr, nullptr, &mode) <= 0 || what != std::string("sleep") ||
        mode != std::string("delay"))
        return -EINVAL;

    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0)
        return -errno;
    locks_.emplace_back(ends[0]);
    // The message carries a duplicate. This one must close on return, or the lock would look held
    // for ever.
    const FileDescriptor callersEnd(ends[1]);
    return sd_bus_reply_method_return(call, "h", callersEnd.get());
}

}  // namespace lq
