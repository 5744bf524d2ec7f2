#pragma once

#include "Platform/Desktop/SceneGraphChoice.h"

#include <filesystem>
#include <span>
#include <string>

namespace lq {

/// Chooses, once for the whole process and before its first Qt Quick window, how Qt Quick draws: the software scene
/// graph where OpenGL is drawn by the processor or missing (see `chooseSceneGraph`). Main thread.
///
/// OpenGL is asked by a short-lived copy of the program: a context made in this process would load the graphics driver
/// into it for the rest of the run, which with Mesa's llvmpipe is some 55 MB resident, more than the window itself.
namespace QuickRenderer {

/// Starts the question, unless the environment has chosen.
void beginChoosing(const std::filesystem::path& executable);
/// Waits for an answer that is still out, for a few seconds at most, and gives the scene graph chosen: Qt's default
/// where no question was asked. Whoever makes the process's first Qt Quick window applies it before, with
/// `QQuickWindow::setGraphicsApi`, so that nothing here needs Qt Quick before a window does.
[[nodiscard]] SceneGraph settle();
/// What Qt Quick will draw with, as the maker of the first window reads it after applying the choice, named for a user.
void noteGraphicsInUse(std::string name);
/// Names the renderer in use, for the diagnostics report.
[[nodiscard]] std::string reportLine();

/// The helper's side, the whole of its run: prints what OpenGL calls itself and answers 0, or answers 1 where no
/// OpenGL context can be made.
[[nodiscard]] bool isDescriptionRequested(std::span<const std::string> arguments);
[[nodiscard]] int describeOpenGL(int& argumentCount, char** arguments);

}  // namespace QuickRenderer

}  // namespace lq
