#include "Platform/Runtime/QuitSignals.h"

#include <sys/eventfd.h>

#include <csignal>
#include <system_error>

namespace lq {
namespace {

/// Never closed: a signal may come at any moment, on any thread.
int caught = -1;

void noteSignal(int) {
    const int interrupted = errno;
    ::eventfd_write(caught, 1);
    errno = interrupted;
}

bool isIgnored(int number) {
    struct sigaction current {};
    return ::sigaction(number, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

}  // namespace

int catchQuitSignals() {
    if (caught >= 0)
        return caught;
    caught = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (caught < 0)
        throw std::system_error(errno, std::generic_category(), "eventfd");

    // A handler, because the blocked signals that a signalfd needs would be inherited by child processes.
    struct sigaction action {};
    action.sa_handler = noteSignal;
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
    if (!isIgnored(SIGHUP))
        ::sigaction(SIGHUP, &action, nullptr);
    return caught;
}

}  // namespace lq
