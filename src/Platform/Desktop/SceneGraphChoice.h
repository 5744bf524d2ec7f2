#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lq {

/// How Qt Quick draws the windows of the process.
enum class SceneGraph {
    accelerated,  ///< Qt's default, on the graphics card's OpenGL
    software,     ///< Qt Quick's software scene graph, which paints only what changed into plain images
    usersOwn,     ///< as QT_QUICK_BACKEND or QSG_RHI_BACKEND asks
};

/// What is known of the process's graphics before its first window.
struct GraphicsFacts {
    /// The environment's QT_QUICK_BACKEND and QSG_RHI_BACKEND, empty where unset.
    std::string quickBackend;
    std::string rhiBackend;
    /// What OpenGL calls itself (GL_RENDERER); none where no OpenGL context can be made, or where the question went
    /// unanswered.
    std::optional<std::string> openGLRenderer;
    /// Whether OpenGL was asked and gave no answer in time, rather than answering that it has none.
    bool isOpenGLSilent = false;
    /// The graphics that Qt Quick draws with, once the first window is about to be made; its name as a user reads it.
    std::optional<std::string> graphicsInUse;

    [[nodiscard]] bool isChosenByUser() const { return !quickBackend.empty() || !rhiBackend.empty(); }
};

/// Mesa's rasterizers that draw OpenGL on the processor. An accelerated scene graph there redraws the whole window for
/// every frame on the processor, which costs cores where the software scene graph costs a few percent of one.
[[nodiscard]] bool isSoftwareRasterizer(std::string_view openGLRenderer);

/// The software scene graph where OpenGL is drawn by the processor or missing; the user's choice wins.
[[nodiscard]] SceneGraph chooseSceneGraph(const GraphicsFacts& facts);

/// The diagnostics report's line that names the renderer in use.
[[nodiscard]] std::string rendererReportLine(const GraphicsFacts& facts);

}  // namespace lq
