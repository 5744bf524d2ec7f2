#include "AppState/Uninstall/UninstallEnvironment.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace lq {
namespace {

namespace fs = std::filesystem;
using Facts = UninstallEnvironment::InstalledFacts;

constexpr const char* id = "com.quelvarin.Lumaquintrel";

TEST(UninstallEnvironment, TheProgramLinkAndDesktopEntryAreFollowedToWhatTheyRun) {
    TemporaryFolder folder;
    // A prefix whose name needs every kind of escaping a command line has.
    const fs::path prefix = folder / "my $home 100%";
    const fs::path program =
        fs::canonical(folder.write("my $home 100%/lib/Lumaquintrel.app/bin/lumaquintrel", "program"));
    const fs::path entry = prefix / "share/applications/com.quelvarin.Lumaquintrel.desktop";
    const std::string escapedPrefix = (folder / R"(my \\$home 100%%)").native();

    EXPECT_EQ(Facts::read(prefix, id), Facts{}) << "nothing installed";

    fs::create_directories(prefix / "bin");
    fs::create_symlink(program, folder / "hop");
    fs::create_symlink(folder / "hop", prefix / "bin/lumaquintrel");
    folder.write(entry, "[Desktop Entry]\nName=Lumaquintrel\nExec=env \"" + escapedPrefix +
                            "/lib/Lumaquintrel.app/bin/lumaquintrel\"\n");
    EXPECT_EQ(Facts::read(prefix, id), (Facts{.programLinkTarget = program, .desktopEntryProgram = program}));

    // The user's own script in place of the link, and an entry of their own that runs it.
    fs::remove(prefix / "bin/lumaquintrel");
    const fs::path script = fs::canonical(folder.write("my $home 100%/bin/lumaquintrel", "#!/bin/sh\n"));
    folder.write(entry, "[Desktop Entry]\nExec=lumaquintrel --mine\n");
    EXPECT_EQ(Facts::read(prefix, id), Facts{});
    folder.write(entry, "[Desktop Entry]\nExec=\"" + escapedPrefix + "/bin/lumaquintrel\" --mine\n");
    EXPECT_EQ(Facts::read(prefix, id), Facts{.desktopEntryProgram = script});
}

}  // namespace
}  // namespace lq
