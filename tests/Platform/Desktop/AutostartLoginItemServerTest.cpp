/*
 * Checks the login item through the desktop entry that it writes, both by having gio launch that
 * entry and by reading hand-written variants back. XDG_CONFIG_HOME points into a temporary folder
 * for the length of each test, so the user's own autostart entries are not touched. The first test
 * follows the whole path from enabling to the started program and back to disabled.
 */
#include "Platform/Desktop/AutostartLoginItem.h"
#include "Platform/Runtime/EventLoop.h"
#include "Platform/Storage/Files.h"
#include "support/ScopedEnvironment.h"
#include "support/Server/ChildProcess.h"
#include "support/Server/PrivateSoundServer.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace lq {
namespace {

namespace fs = std::filesystem;

// The desktop's own launcher reads the entry, as it would at login, and must start exactly this program.
TEST(AutostartLoginItem, TheDesktopsLauncherStartsTheProgramWhateverItsPathHolds) {
    TemporaryFolder home;
    const ScopedEnvironment configuration("XDG_CONFIG_HOME", (home / "config").native());
    const fs::path ran = home / "ran";
    // The path holds spaces, quotes, a dollar sign, backticks, a backslash and a percent sign,
    // which the entry's Exec line or a shell could take as syntax. The script records how many
    // arguments it got and the first of them.
    const fs::path program = home.write(R"(My Apps/it's "quoted" $HOME `x` \ 100%/run me)",
                                        "#!/bin/sh\necho \"$#\" \"$1\" > '" + ran.native() + "'\n");
    // The launcher can start the script only if it is executable.
    fs::permissions(program, fs::perms::owner_all);

    AutostartLoginItem item(program);
    EXPECT_EQ(item.status(), LoginItem::Status::notRegistered);
    item.setEnabled(true);
    EXPECT_EQ(item.status(), LoginItem::Status::enabled);

    const fs::path entry = home / "config/autostart/com.quelvarin.Lumaquintrel.desktop";
    EventLoop loop;
    ChildProcess launcher({"gio", "launch", entry.native()}, {.errors = home / "launcher.log"});
    ASSERT_TRUE(loop.runUntil([&] { return launcher.exitStatus().has_value(); }, PrivateSoundServer::patience));
    // A missing gio says nothing about the entry, so the test is skipped rather than failed.
    if (launcher.exitStatus() == ChildProcess::cannotRun)
        GTEST_SKIP() << "gio is not installed";
    ASSERT_EQ(launcher.exitStatus(), 0) << contentsOf(home / "launcher.log");
    // The launcher may exit before the program has written its line, and the shell creates the
    // file before echo fills it; waiting for the final newline avoids reading it half done.
    ASSERT_TRUE(loop.runUntil([&] { return fs::exists(ran) && contentsOf(ran).ends_with('\n'); },
                              PrivateSoundServer::patience));
    EXPECT_EQ(contentsOf(ran), "1 --at-login\n") << "it is told that the login started it, and nothing else";

    item.setEnabled(false);
    EXPECT_FALSE(fs::exists(entry));
    EXPECT_EQ(item.status(), LoginItem::Status::notRegistered);
}

// The bare program path and the path with --at-login both count as enabled; a different argument
// or a different program does not.
TEST(AutostartLoginItem, AnEntryThatStartsTheProgramWithoutTheArgumentCountsAsOn) {
    TemporaryFolder home;
    const ScopedEnvironment configuration("XDG_CONFIG_HOME", (home / "config").native());
    const AutostartLoginItem item("/opt/Lumaquintrel.app/bin/lumaquintrel");
    for (const auto& [exec, status] :
         {std::pair{R"("/opt/Lumaquintrel.app/bin/lumaquintrel")", LoginItem::Status::enabled},
          {R"("/opt/Lumaquintrel.app/bin/lumaquintrel" --at-login)", LoginItem::Status::enabled},
          {R"("/opt/Lumaquintrel.app/bin/lumaquintrel" --other)", LoginItem::Status::notRegistered},
          {R"("/opt/Other.app/bin/lumaquintrel" --at-login)", LoginItem::Status::notRegistered}}) {
        // Each round overwrites the same entry, so one item has to read the file afresh at every
        // status call.
        home.write("config/autostart/com.quelvarin.Lumaquintrel.desktop",
                   std::string("[Desktop Entry]\nType=Application\nName=Lumaquintrel\nExec=") + exec + "\n");
        EXPECT_EQ(item.status(), status) << exec;
    }
}

}  // namespace
}  // namespace lq
