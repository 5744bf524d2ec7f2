/*
 * Tests the choice between Qt Quick's software and accelerated scene graphs, and the line that
 * reports it. Both functions work from a plain struct of facts, so the tables need neither a
 * display nor a driver. The user's environment variables come first, then the OpenGL renderer's
 * name decides, and an empty set of facts stands for a machine without OpenGL.
 */
#include "Platform/Desktop/SceneGraphChoice.h"

#include <gtest/gtest.h>

namespace lq {
namespace {

// The renderer names are those that Mesa and the vendors' drivers give GL_RENDERER.
TEST(SceneGraphChoice, TheSoftwareSceneGraphWhereOpenGLIsDrawnByTheProcessorOrMissingUnlessTheUserChose) {
    struct Case {
        const char* why;
        GraphicsFacts facts;
        SceneGraph chosen;
    };
    const std::string llvmpipe = "llvmpipe (LLVM 15.0.6, 256 bits)";
    // The AMD row has LLVM in its name and is still accelerated, so that word alone must not be
    // taken for a software renderer; llvmpipe has to be recognized by its own name. In the last
    // three rows the user's variable wins in both directions: over llvmpipe, over a real card, and
    // where there is no OpenGL.
    for (const auto& [why, facts, chosen] : {
             Case{"Mesa's llvmpipe", {.openGLRenderer = llvmpipe}, SceneGraph::software},
             Case{"Mesa's softpipe", {.openGLRenderer = "softpipe"}, SceneGraph::software},
             Case{"Mesa's swrast", {.openGLRenderer = "swrast"}, SceneGraph::software},
             Case{"older Mesa's classic rasterizer", {.openGLRenderer = "Software Rasterizer"}, SceneGraph::software},
             Case{"no OpenGL at all", {}, SceneGraph::software},
             Case{"an Intel card",
                  {.openGLRenderer = "Mesa Intel(R) UHD Graphics 620 (KBL GT2)"},
                  SceneGraph::accelerated},
             Case{"an AMD card",
                  {.openGLRenderer = "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)"},
                  SceneGraph::accelerated},
             Case{"an NVIDIA card", {.openGLRenderer = "NVIDIA GeForce RTX 3060/PCIe/SSE2"}, SceneGraph::accelerated},
             Case{
                 "a virtual machine's card", {.openGLRenderer = "virgl (AMD Radeon RX 6600)"}, SceneGraph::accelerated},
             Case{"QT_QUICK_BACKEND on llvmpipe",
                  {.quickBackend = "rhi", .openGLRenderer = llvmpipe},
                  SceneGraph::usersOwn},
             Case{"QT_QUICK_BACKEND on a card",
                  {.quickBackend = "software", .openGLRenderer = "NVIDIA GeForce"},
                  SceneGraph::usersOwn},
             Case{"QSG_RHI_BACKEND without OpenGL", {.rhiBackend = "vulkan"}, SceneGraph::usersOwn},
         }) {
        // Names the row in a failure, since all of them share one expectation.
        SCOPED_TRACE(why);
        EXPECT_EQ(chooseSceneGraph(facts), chosen);
    }
}

// The reported reason has to tell apart an OpenGL that is missing from one that did not answer,
// though both lead to the software scene graph.
TEST(SceneGraphChoice, TheReportNamesTheRendererAndWhy) {
    struct Case {
        GraphicsFacts facts;
        const char* line;
    };
    // Variables that are set appear as NAME=value, QT_QUICK_BACKEND first, and one that is not set
    // is left out. The API in use is added when it is known, as in the last row.
    for (const auto& [facts, line] : {
             Case{{.openGLRenderer = "llvmpipe (LLVM 15.0.6, 256 bits)"},
                  "Renderer: software scene graph, since OpenGL is llvmpipe (LLVM 15.0.6, 256 bits)"},
             Case{{}, "Renderer: software scene graph, since OpenGL is not available"},
             Case{{.isOpenGLSilent = true}, "Renderer: software scene graph, since OpenGL did not answer"},
             Case{{.openGLRenderer = "AMD Radeon RX 6600"}, "Renderer: OpenGL, AMD Radeon RX 6600"},
             Case{{.quickBackend = "software", .rhiBackend = "opengl"},
                  "Renderer: as the environment asks, QT_QUICK_BACKEND=software QSG_RHI_BACKEND=opengl"},
             Case{{.rhiBackend = "vulkan", .graphicsInUse = "Vulkan"},
                  "Renderer: as the environment asks, QSG_RHI_BACKEND=vulkan, which draws with Vulkan"},
         }) {
        EXPECT_EQ(rendererReportLine(facts), line);
    }
}

}  // namespace
}  // namespace lq
