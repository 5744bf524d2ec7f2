#include "Platform/Desktop/Qt/DesktopApplication.h"

#include "Platform/Runtime/ApplicationIdentity.h"
#include "Platform/Runtime/Log.h"
#include "Platform/Storage/Bundle.h"

#include <QThreadPool>

#include <algorithm>

namespace lq {
namespace {

bool namesADisplay() {
    return !std::ranges::all_of(std::array{"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"},
                                qEnvironmentVariableIsEmpty);
}

}  // namespace

void limitPaintingThreads() {
    // Qt's painter fills and copies anything taller than about a hundred rows in bands of 64, handed to the shared
    // pool's threads, one for each processor, and waits for them all. A frame of the live spectrum is a dozen such
    // copies, and waking several threads for each, then being woken again, costs more than the bands take to paint:
    // with one thread that takes them in turn, the Equalizer page spends a fifth to a third less. The pool keeps one.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
}

std::unique_ptr<QApplication> makeDesktopApplication(int& argumentCount, char** arguments) {
    if (!namesADisplay()) {
        Logger("desktop").notice("display: there is none, so no window can be shown");
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Qt draws a window whose update was asked only after a wait of its own, 5 ms by default, so that the updates of
    // one pass of the event loop are drawn together. Ours are already together: the live drawings and their feeds
    // tick on one frame grid, in one pass. The wait only woke the program a second time for each frame it drew.
    if (!qEnvironmentVariableIsSet("QT_QPA_UPDATE_IDLE_TIME"))
        qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    // A window that the software scene graph draws goes to the X server as an image. Through shared memory, Qt waits
    // for a round trip to the server before it paints each frame, which wakes the program once more a frame; a frame
    // of the open Studio changes a few thousand pixels, which cost less sent over the connection than that wait.
    // Windows drawn with OpenGL send no images either way.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication::setApplicationName(QString::fromUtf8(applicationName));
    QApplication::setApplicationVersion(QString::fromUtf8(Bundle::version()));
    QApplication::setDesktopFileName(QString::fromUtf8(applicationIdentifier));

    auto application = std::make_unique<QApplication>(argumentCount, arguments);
    QApplication::setQuitOnLastWindowClosed(false);
    limitPaintingThreads();
    return application;
}

}  // namespace lq
