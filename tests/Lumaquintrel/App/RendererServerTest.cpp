#include "Lumaquintrel/App/ProgramTest.h"
#include "Platform/Desktop/LoginItem.h"
#include "Platform/Desktop/SceneGraphChoice.h"
#include "support/Server/PrivateDisplay.h"

#include <fmt/format.h>

#include <array>
#include <fstream>

namespace lq {
namespace {

/// On a private X display, whose OpenGL is Mesa's software rasterizer, as on a computer without a graphics driver.
class ProgramRenderer : public ProgramTest {
protected:
    ProgramRenderer() {
        display.addTo(environment);
        // Qt's render loops log each frame, and say which loop they are.
        environment["QT_LOGGING_RULES"] = "qt.scenegraph.time.renderloop.debug=true";
    }

    /// Opens the Studio through a second launch, and waits for its first frame.
    void openStudio(RunningProgram& program) {
        program.waitForLog("launch: finished");
        EXPECT_EQ(launch().waitForExit(), 0);
        program.waitForLog("studio: first frame");
    }

    /// The rest of the line that the program logged after `text`, which it has logged by the time its window is open.
    static std::string loggedAfter(const std::string& log, const std::string& text) {
        const auto found = log.find(text);
        if (found == std::string::npos)
            return "(not logged)";
        const auto start = found + text.size();
        return log.substr(start, log.find('\n', start) - start);
    }

    /// The kilobytes of a library's code that are mapped into a process.
    static int residentCodeKilobytes(const RunningProgram& program, std::string_view library) {
        std::ifstream smaps(fmt::format("/proc/{}/smaps", program.pid()));
        int kilobytes = 0;
        bool isItsCode = false;
        for (std::string line; std::getline(smaps, line);) {
            // A mapping's own line has its first colon in the device, after the addresses; its fields, before a blank.
            if (line.find(' ') < line.find(':'))
                isItsCode = line.find(" r-xp ") != std::string::npos && line.find(library) != std::string::npos;
            else if (isItsCode && line.starts_with("Rss:"))
                kilobytes += std::stoi(line.substr(4));
        }
        return kilobytes;
    }

    PrivateDisplay display{loop};
};

TEST_F(ProgramRenderer, QtQuickComesWithTheStudioAndItsCodeGoesWhenTheStudioCloses) {
    constexpr std::array windowLibraries{"libQt6Quick.so", "libQt6Qml.so", "lumaquintrel-windows.so"};
    RunningProgram program = launch({std::string{LoginItem::startArgument}});
    program.waitForLog("launch: finished");
    for (const char* library : windowLibraries)
        EXPECT_THAT(mappedFiles(program), testing::Not(testing::HasSubstr(library)));

    EXPECT_EQ(launch().waitForExit(), 0);
    program.waitForLog("studio: first frame");
    for (const char* library : windowLibraries)
        EXPECT_THAT(mappedFiles(program), testing::HasSubstr(library));
    EXPECT_GT(residentCodeKilobytes(program, "libQt6Quick.so"), 256);

    // Its close button.
    display.click(display.waitForWindow("Lumaquintrel").at(30, 30));
    program.waitFor("the Studio to close", [&] { return !display.findWindow("Lumaquintrel"); });
    // A page or two may be touched again as the loader looks through the libraries.
    program.waitFor("Qt Quick's code to be let go",
                    [&] { return residentCodeKilobytes(program, "libQt6Quick.so") <= 64; });
    EXPECT_EQ(program.quit(), 0);
}

TEST_F(ProgramRenderer, OnASoftwareRasterizerTheStudioDrawsWithTheSoftwareSceneGraph) {
    environment["QT_QUICK_BACKEND"] = "";
    RunningProgram program = launch();
    openStudio(program);
    const std::string rasterizer = loggedAfter(program.log(), "Renderer: software scene graph, since OpenGL is ");
    EXPECT_TRUE(isSoftwareRasterizer(rasterizer)) << program.log();
    EXPECT_THAT(program.log(), testing::HasSubstr("with 'software' renderloop"));
    EXPECT_EQ(program.quit(), 0);
}

TEST_F(ProgramRenderer, TheUsersOwnChoiceWins) {
    environment["QT_QUICK_BACKEND"] = "";
    environment["QSG_RHI_BACKEND"] = "opengl";
    RunningProgram program = launch();
    openStudio(program);
    EXPECT_EQ(loggedAfter(program.log(), "Renderer: as the environment asks, "), "QSG_RHI_BACKEND=opengl");
    EXPECT_THAT(program.log(), testing::Not(testing::HasSubstr("with 'software' renderloop")));
    EXPECT_THAT(program.log(), testing::HasSubstr("frame rendered in"));
    EXPECT_EQ(program.quit(), 0);
}

}  // namespace
}  // namespace lq
