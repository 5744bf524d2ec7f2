// A program for tests to kill: it mutes everything that plays, and sets the default output's rate if it is given one,
// until SIGTERM.

#include "Platform/Audio/PipeWire/PipeWireAudioSystem.h"
#include "Platform/Runtime/EventLoop.h"

#include <csignal>
#include <string>

int main(int argc, char* argv[]) {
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
    if (argc == 2) {
        const auto output = audio->get(lq::systemAudioObject, lq::property::defaultOutputDevice);
        if (!output || audio->set(*output, lq::property::nominalSampleRate, std::stod(argv[1])) != lq::AudioStatus::ok)
            return 1;
    }

    int signal = 0;
    return sigwait(&quit, &signal);
}
