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

/// Starts the question, unless the environment has chosen. The answer is applied as soon as it comes, while no Qt
/// Quick window has been made.
void beginChoosing(const std::filesystem::path& executable);
/// Waits for an answer that is still out, for a few seconds at most, so that the window about to be made has it.
/// Does nothing where no question was asked.
void settle();
/// Names the renderer in use, for the diagnostics report.
[[nodiscard]] std::string reportLine();

/// The helper's side, the whole of its run: prints what OpenGL calls itself and answers 0, or answers 1 where no
/// OpenGL context can be made.
[[nodiscard]] bool isDescriptionRequested(std::span<const std::string> arguments);
[[nodiscard]] int describeOpenGL(int& argumentCount, char** arguments);

}  // namespace QuickRenderer

}  // namespace lq
