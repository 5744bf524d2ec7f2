// A program for tests to kill: it mutes everything that plays, until SIGTERM.

#include "Platform/Audio/PipeWire/PipeWireAudioSystem.h"
#include "Platform/Runtime/EventLoop.h"

#include <csignal>

int main() {
    sigset_t quit;
    sigemptyset(&quit);
    sigaddset(&quit, SIGTERM);
    sigprocmask(SIG_BLOCK, &quit, nullptr);

    lq::EventLoop loop;
    const auto audio = lq::makePipeWireAudioSystem(loop);
    auto description = lq::TapDescription::globalExcluding({});
    description.isMuted = true;
    if (!audio->createProcessTap(description))
        return 1;

    int signal = 0;
    return sigwait(&quit, &signal);
}
