/*
 * Checks that a displayed name loses its direction override (U+202E) and control character (\x01),
 * while a tab turns into a plain space.
 */
#include "Platform/Desktop/DesktopEntry.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace lq {
namespace {

TEST(DesktopEntry, AnAppsNameIsReadOnOneLineAndDrawnAsItReads) {
    const TemporaryFolder folder;
    const auto file = folder.write("player.desktop", "[Desktop Entry]\nType=Application\n"
                                                     "Name=Tone\u202EPlayer\x01\tPro\nExec=player %U\n");
    EXPECT_EQ(readDesktopEntry(file, "player").name, "TonePlayer Pro");
}

}  // namespace
}  // namespace lq
