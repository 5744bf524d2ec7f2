/*
 * Assembles the updater from the scheduler, the transport, the windows and the settings, and adds
 * the relaunch step. The network module's file functions are given as a function, so building the
 * updater does not itself load that module.
 */
#include "Lumaquintrel/App/MakeUpdater.h"

#include "Lumaquintrel/App/LoadedWindows.h"
#include "Platform/Update/ReleaseUpdater.h"

#include <QProcess>
#include <unistd.h>

namespace lq {

std::unique_ptr<Updater> makeUpdater(Scheduler& scheduler, UpdaterDelegate& delegate, UpdaterSettings settings,
                                     std::function<void()> terminate, std::shared_ptr<UpdateTransport> transport,
                                     std::unique_ptr<UpdateUserDriver> windows) {
    // The new program starts only once this one has ended, or it would hand itself over to this one as a second copy.
    auto relaunch = [program = settings.bundle / "bin" / "lumaquintrel", terminate = std::move(terminate)] {
        // Signal 0 only tests whether the process exists. The "sh" after the script becomes $0, so
        // the process number is $1 and the program $2; passed as an argument, a path with spaces
        // needs no quoting.
        QProcess::startDetached(
            QStringLiteral("/bin/sh"),
            {QStringLiteral("-c"), QStringLiteral("while kill -0 \"$1\" 2>/dev/null; do sleep 0.2; done; exec \"$2\""),
             QStringLiteral("sh"), QString::number(::getpid()), QString::fromStdString(program.string())});
        terminate();
    };
    return std::make_unique<ReleaseUpdater>(
        ReleaseUpdater::Collaborators{scheduler, delegate, std::move(transport), std::move(windows),
                                      std::move(relaunch), systemProfileOfThisComputer,
                                      []() -> const ReleaseFiles& { return *loadedNetwork().releaseFiles; }},
        std::move(settings));
}

}  // namespace lq
