// The window module's entry: everything that needs Qt Quick or the QML engine is reached from here.

#include "Lumaquintrel/Studio/Shell/StudioWindowController.h"
#include "Lumaquintrel/Updates/Window/UpdateWindows.h"
#include "Lumaquintrel/Windows/WindowFactories.h"
#include "Platform/Desktop/Qt/QuickRenderer.h"

#include <QQuickWindow>

namespace lq {
namespace {

/// Before the process's first Qt Quick window, which any of these may make. Each window makes the fonts that it would
/// otherwise add once its text is first set.
void chooseRenderer() {
    static const bool isChosen = [] {
        if (QuickRenderer::settle() == SceneGraph::software)
            QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        return true;
    }();
    (void)isChosen;
}

std::unique_ptr<StudioWindowControl> makeStudio(const StudioServices& services, QElapsedTimer sinceRequest) {
    chooseRenderer();
    auto studio = std::make_unique<StudioWindowController>(services);
    studio->timeNextShowFrom(sinceRequest);
    return studio;
}

std::unique_ptr<UpdateUserDriver> makeUpdateWindows(std::string installedVersion) {
    chooseRenderer();
    return std::make_unique<UpdateWindows>(std::move(installedVersion));
}

}  // namespace
}  // namespace lq

extern "C" [[gnu::visibility("default")]] const lq::WindowFactories lumaquintrelWindowFactories{
    .makeStudio = lq::makeStudio,
    .makeUpdateWindows = lq::makeUpdateWindows,
};
