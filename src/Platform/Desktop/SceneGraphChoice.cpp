/*
 * Chooses a scene graph from facts gathered elsewhere and puts the choice into words for a report.
 * The environment's wish comes first, then the software scene graph where OpenGL is missing or
 * drawn by the processor, and acceleration is what remains. The report line makes the choice again
 * from the same facts instead of being told it, so the two cannot disagree.
 */
#include "Platform/Desktop/SceneGraphChoice.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cctype>

namespace lq {

bool isSoftwareRasterizer(std::string_view openGLRenderer) {
    std::string name{openGLRenderer};
    // Taken as unsigned, because `std::tolower` is undefined for the negative values that a plain
    // char can hold.
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    // Older Mesa calls its classic swrast "Software Rasterizer".
    constexpr std::array rasterizers{"llvmpipe", "softpipe", "swrast", "software rasterizer"};
    // Sought anywhere in the name, since drivers add details such as "llvmpipe (LLVM ..., 256
    // bits)".
    return std::ranges::any_of(rasterizers,
                               [&](std::string_view rasterizer) { return name.find(rasterizer) != std::string::npos; });
}

SceneGraph chooseSceneGraph(const GraphicsFacts& facts) {
    if (facts.isChosenByUser())
        return SceneGraph::usersOwn;
    // No name covers both an OpenGL that failed and one that did not answer; only the report tells
    // them apart.
    if (!facts.openGLRenderer || isSoftwareRasterizer(*facts.openGLRenderer))
        return SceneGraph::software;
    return SceneGraph::accelerated;
}

std::string rendererReportLine(const GraphicsFacts& facts) {
    switch (chooseSceneGraph(facts)) {
    case SceneGraph::usersOwn: {
        std::string asked;
        for (const auto& [name, value] :
             {std::pair{"QT_QUICK_BACKEND", &facts.quickBackend}, std::pair{"QSG_RHI_BACKEND", &facts.rhiBackend}}) {
            // With both set, this gives for example "QT_QUICK_BACKEND=software
            // QSG_RHI_BACKEND=opengl"; an empty one is left out.
            if (!value->empty())
                asked += fmt::format("{}{}={}", asked.empty() ? "" : " ", name, *value);
        }
        // What the environment asks is not always what Qt draws with: a name that it does not know, it passes over.
        if (facts.graphicsInUse)
            return fmt::format("Renderer: as the environment asks, {}, which draws with {}", asked,
                               *facts.graphicsInUse);
        return fmt::format("Renderer: as the environment asks, {}", asked);
    }
    case SceneGraph::software:
        if (facts.openGLRenderer)
            return fmt::format("Renderer: software scene graph, since OpenGL is {}", *facts.openGLRenderer);
        return facts.isOpenGLSilent ? "Renderer: software scene graph, since OpenGL did not answer"
                                    : "Renderer: software scene graph, since OpenGL is not available";
    // This choice is made only when there is a renderer's name, so the optional has a value here.
    case SceneGraph::accelerated: return fmt::format("Renderer: OpenGL, {}", *facts.openGLRenderer);
    }
    return {};
}

}  // namespace lq
