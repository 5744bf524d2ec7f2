#include "Platform/Desktop/Qt/DesktopApplication.h"

#include "Platform/Runtime/ApplicationIdentity.h"
#include "Platform/Runtime/Log.h"
#include "Platform/Storage/Bundle.h"

#include <algorithm>

namespace lq {
namespace {

bool namesADisplay() {
    return !std::ranges::all_of(std::array{"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"},
                                qEnvironmentVariableIsEmpty);
}

}  // namespace

std::unique_ptr<QApplication> makeDesktopApplication(int& argumentCount, char** arguments) {
    if (!namesADisplay()) {
        Logger("desktop").notice("display: there is none, so no window can be shown");
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication::setApplicationName(QString::fromUtf8(applicationName));
    QApplication::setApplicationVersion(QString::fromUtf8(Bundle::version()));
    QApplication::setDesktopFileName(QString::fromUtf8(applicationIdentifier));

    auto application = std::make_unique<QApplication>(argumentCount, arguments);
    QApplication::setQuitOnLastWindowClosed(false);
    return application;
}

}  // namespace lq
