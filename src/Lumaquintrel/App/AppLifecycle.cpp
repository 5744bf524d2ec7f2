/*
 * Runs Qt's loop with two watched descriptors inside it: one dispatches the scheduler's loop, the
 * other turns a quit signal into an exit.
 */
#include "Lumaquintrel/App/AppLifecycle.h"

#include "Platform/Desktop/Qt/WatchDescriptor.h"
#include "Platform/Runtime/EventLoop.h"
#include "Platform/Runtime/QuitSignals.h"

#include <QCoreApplication>

namespace lq {

AppLifecycle::AppLifecycle(EventLoop& loop)
    : turns_(watchDescriptor(loop.descriptor(), [&loop] { loop.dispatch(); })),
      quitSignals_(watchDescriptor(catchQuitSignals(), [this] { terminate(); })) {}

int AppLifecycle::run() {
    const int exitStatus = QCoreApplication::exec();
    // Both watches end before the observers of willTerminate tear things down.
    turns_.cancel();
    quitSignals_.cancel();
    willTerminate();
    return exitStatus;
}

void AppLifecycle::terminate(int exitStatus) {
    QCoreApplication::exit(exitStatus);
}

}  // namespace lq
