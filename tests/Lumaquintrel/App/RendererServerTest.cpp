#include "Lumaquintrel/App/ProgramTest.h"
#include "Platform/Desktop/LoginItem.h"
#include "Platform/Desktop/SceneGraphChoice.h"
#include "support/Server/PrivateDisplay.h"

#include <fmt/format.h>

#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string_view>
#include <tuple>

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

    /// The files that a process has mapped, one a line.
    static std::string mappedFiles(const RunningProgram& program) {
        std::ostringstream maps;
        maps << std::ifstream(fmt::format("/proc/{}/maps", program.pid())).rdbuf();
        return maps.str();
    }

    /// The kilobytes of the largest of a library's mappings that are resident: for a library that is its data, how much
    /// of that data the process has read.
    static std::uint64_t residentKilobytesOfLargestMapping(const RunningProgram& program, std::string_view library) {
        std::ifstream smaps(fmt::format("/proc/{}/smaps", program.pid()));
        std::uint64_t largest = 0;
        std::uint64_t resident = 0;
        std::optional<std::uint64_t> size;  // Of the mapping being read, when it is one of the library's.
        for (std::string line; std::getline(smaps, line);) {
            std::uint64_t start = 0;
            std::uint64_t end = 0;
            if (std::sscanf(line.c_str(), "%" SCNx64 "-%" SCNx64 " ", &start, &end) == 2) {
                size = line.find(library) != std::string::npos ? std::optional(end - start) : std::nullopt;
            } else if (std::uint64_t kilobytes = 0;
                       size && std::sscanf(line.c_str(), "Rss: %" SCNu64 " kB", &kilobytes) == 1) {
                if (*size > largest)
                    std::tie(largest, resident) = std::pair(*size, kilobytes);
                size.reset();
            }
        }
        return resident;
    }

    PrivateDisplay display{loop};
};

TEST_F(ProgramRenderer, QtQuickAndTheWindowsAreLoadedOnlyWhenTheStudioFirstOpens) {
    RunningProgram program = launch({std::string{LoginItem::startArgument}});
    program.waitForLog("launch: finished");
    for (const char* library : {"libQt6Quick.so", "libQt6Qml.so", "lumaquintrel-windows.so"})
        EXPECT_THAT(mappedFiles(program), testing::Not(testing::HasSubstr(library)));
    EXPECT_EQ(launch().waitForExit(), 0);
    program.waitForLog("studio: first frame");
    for (const char* library : {"libQt6Quick.so", "libQt6Qml.so", "lumaquintrel-windows.so"})
        EXPECT_THAT(mappedFiles(program), testing::HasSubstr(library));
    EXPECT_EQ(program.quit(), 0);
}

TEST_F(ProgramRenderer, TheUsersCollationIsReadOnlyWhenTheStudioFirstShowsTheDevices) {
    RunningProgram program = launch({std::string{LoginItem::startArgument}});
    program.waitForLog("launch: finished");
    EXPECT_EQ(residentKilobytesOfLargestMapping(program, "libicudata.so"), 0);
    EXPECT_EQ(launch().waitForExit(), 0);
    program.waitForLog("studio: first frame");
    EXPECT_GT(residentKilobytesOfLargestMapping(program, "libicudata.so"), 0);
    EXPECT_EQ(program.quit(), 0);
}

TEST_F(ProgramRenderer, WithoutAnUpdateNeitherTheNetworkNorWhatUnpacksAndChecksAReleaseIsLoaded) {
    RunningProgram program = launch();
    openStudio(program);
    for (const char* library : {"lumaquintrel-network.so", "libarchive.so", "libsodium.so"})
        EXPECT_THAT(mappedFiles(program), testing::Not(testing::HasSubstr(library)));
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
    // Once the first window is about to be made, the line names what Qt draws with.
    EXPECT_THAT(
        program.log(),
        testing::HasSubstr("Renderer: as the environment asks, QSG_RHI_BACKEND=opengl, which draws with OpenGL"));
    EXPECT_THAT(program.log(), testing::Not(testing::HasSubstr("with 'software' renderloop")));
    EXPECT_THAT(program.log(), testing::HasSubstr("frame rendered in"));
    EXPECT_EQ(program.quit(), 0);
}

}  // namespace
}  // namespace lq
