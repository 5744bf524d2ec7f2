// The window module's entry: everything that needs Qt Quick or the QML engine is reached from here.

#include "Lumaquintrel/Studio/Shell/StudioWindowController.h"
#include "Lumaquintrel/Updates/Window/UpdateWindows.h"
#include "Lumaquintrel/Windows/WindowFactories.h"
#include "Platform/Desktop/Qt/QuickRenderer.h"

#include <QQuickWindow>

#include <string>

namespace lq {
namespace {

std::string nameOf(QSGRendererInterface::GraphicsApi graphics) {
    switch (graphics) {
    case QSGRendererInterface::Software: return "the software scene graph";
    case QSGRendererInterface::OpenGL: return "OpenGL";
    case QSGRendererInterface::Vulkan: return "Vulkan";
    case QSGRendererInterface::Direct3D11: return "Direct3D 11";
    case QSGRendererInterface::Metal: return "Metal";
    case QSGRendererInterface::OpenVG: return "OpenVG";
    case QSGRendererInterface::Null: return "nothing (the null renderer)";
    case QSGRendererInterface::Unknown: break;
    }
    return "an unknown renderer";
}

/// Before the process's first Qt Quick window, which any of these may make. Each window makes the fonts that it would
/// otherwise add once its text is first set.
void chooseRenderer() {
    static const bool isChosen = [] {
        if (QuickRenderer::settle() == SceneGraph::software)
            QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        // What Qt will draw with, the environment's choice and all.
        QuickRenderer::noteGraphicsInUse(nameOf(QQuickWindow::graphicsApi()));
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
