// The window module's entry: everything that needs Qt Quick or the QML engine is reached from here.

#include "Lumaquintrel/DivuduvoControls/Look/StudioFont.h"
#include "Lumaquintrel/Studio/Shell/StudioWindowController.h"
#include "Lumaquintrel/Updater/UpdateWindows.h"
#include "Lumaquintrel/Windows/WindowFactories.h"
#include "Platform/Desktop/Qt/QuickRenderer.h"

#include <QQuickWindow>

namespace lq {
namespace {

/// Before the process's first Qt Quick window, which any of these may make: the renderer, and the fonts that a window
/// would otherwise add once its text is first set.
void prepareForWindows() {
    static const bool isPrepared = [] {
        if (QuickRenderer::settle() == SceneGraph::software)
            QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        StudioFont::prepareFigures();
        return true;
    }();
    (void)isPrepared;
}

std::unique_ptr<StudioWindowControl> makeStudio(const StudioServices& services, QElapsedTimer sinceRequest) {
    prepareForWindows();
    auto studio = std::make_unique<StudioWindowController>(services);
    studio->timeNextShowFrom(sinceRequest);
    return studio;
}

std::unique_ptr<UpdateUserDriver> makeUpdateWindows(std::string installedVersion) {
    prepareForWindows();
    return std::make_unique<UpdateWindows>(std::move(installedVersion));
}

}  // namespace
}  // namespace lq

extern "C" [[gnu::visibility("default")]] const lq::WindowFactories lumaquintrelWindowFactories{
    .makeStudio = lq::makeStudio,
    .makeUpdateWindows = lq::makeUpdateWindows,
};
