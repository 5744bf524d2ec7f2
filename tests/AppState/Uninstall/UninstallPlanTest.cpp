/*
 * Checks how an uninstall plan is made and when it is refused. UninstallPlan::make takes an
 * environment that already holds the facts about the bundle, the manifest and the user's folders,
 * and either returns the targets or throws an UninstallRefusal with a kind and a reason. The tests
 * start from one valid environment, change a single thing and look at the result, so a refusal can
 * be traced to that change. The identifier guard and the rule for offering removal at all are
 * tested on their own.
 */
#include "AppState/Uninstall/UninstallAvailability.h"
#include "AppState/Uninstall/UninstallGuards.h"
#include "AppState/Uninstall/UninstallPlan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace lq {
namespace {

namespace fs = std::filesystem;
using Kind = UninstallRefusal::Kind;

constexpr const char* id = "com.quelvarin.Lumaquintrel";

// Paths after "installed" are relative to the prefix: "bin/lumaquintrel" stands for
// /home/ada/.local/bin/lumaquintrel. The bundle is listed too, and make uses that entry to confirm
// where the bundle belongs.
const char* const manifest = R"(# written by the install step
identifier com.quelvarin.Lumaquintrel
prefix /home/ada/.local
installed lib/Lumaquintrel.app
installed share/icons/hicolor/scalable/apps/com.quelvarin.Lumaquintrel.svg
installed share/applications/com.quelvarin.Lumaquintrel.desktop
installed bin/lumaquintrel
)";

// An environment that make accepts. Its parts must agree with one another: the prefix plus
// "lib/Lumaquintrel.app" is the bundle, and both installed facts lead to the program inside it.
// Changing one path here without the others turns the valid case into a refusal or drops a target.
UninstallEnvironment installed() {
    return {
        .identifier = id,
        .bundle = "/home/ada/.local/lib/Lumaquintrel.app",
        .bundleFacts = {.isFolder = true, .isLink = false, .isUsersOwn = true},
        .manifest = manifest,
        .installedFacts = {.programLinkTarget = "/home/ada/.local/lib/Lumaquintrel.app/bin/lumaquintrel",
                           .desktopEntryProgram = "/home/ada/.local/lib/Lumaquintrel.app/bin/lumaquintrel"},
        .home = "/home/ada",
        .configuration = "/home/ada/.config",
        .data = "/home/ada/.local/share",
        .cache = "/home/ada/.cache",
        .state = "/home/ada/.local/state",
    };
}

// Gives the kind of refusal, or nullopt if a plan could be made. Exceptions of other types are not
// caught and fail the calling test.
std::optional<Kind> refusalOf(const UninstallEnvironment& environment) {
    try {
        (void)UninstallPlan::make(environment);
        return std::nullopt;
    } catch (const UninstallRefusal& refusal) {
        return refusal.kind();
    }
}

/// What the log says of the refusal.
std::string reasonOf(const UninstallEnvironment& environment) {
    try {
        (void)UninstallPlan::make(environment);
        return "";
    } catch (const UninstallRefusal& refusal) {
        return refusal.what();
    }
}

TEST(UninstallGuards, AcceptOnlyTheOwnIdentifierAndTidySuffixes) {
    // The loop variable is a std::string and not a const char*, since id is a bare pointer and two
    // pointers cannot be joined with +.
    for (const std::string suffix : {"", ".beta-2", ".a.b", ".X9"})
        EXPECT_TRUE(UninstallGuards::acceptsIdentifier(id + suffix)) << suffix;
    // Each suffix breaks one rule: an empty part (".", "..beta", ".beta."), a character other than
    // an ASCII letter, digit or hyphen ("_", a space, "ü"), or no dot to set it apart from the
    // identifier ("x").
    for (const std::string suffix : {".", "..beta", ".beta.", ".be_ta", "x", ".beta 2", ".ü"})
        EXPECT_FALSE(UninstallGuards::acceptsIdentifier(id + suffix)) << suffix;
    // The comparison heeds case: this differs from the identifier only in its small "l".
    EXPECT_FALSE(UninstallGuards::acceptsIdentifier("com.quelvarin.lumaquintrel"));
    EXPECT_FALSE(UninstallGuards::acceptsIdentifier(""));
}

TEST(UninstallPlan, NamesTheApplicationsOwnFoldersAndWhatWasInstalledInOrder) {
    const UninstallPlan plan = UninstallPlan::make(installed());
    EXPECT_EQ(plan.bundle, "/home/ada/.local/lib/Lumaquintrel.app");
    // The order counts, as vectors are compared item by item. Folders are named after the full
    // identifier except for the cache, which uses the short name. The last three come from the
    // manifest and keep its order; the bundle is held in plan.bundle and is not among the targets.
    const std::vector<UninstallTarget> expected{
        {"Preferences", "/home/ada/.config/com.quelvarin.Lumaquintrel"},
        {"Application Support", "/home/ada/.local/share/com.quelvarin.Lumaquintrel"},
        {"State", "/home/ada/.local/state/com.quelvarin.Lumaquintrel"},
        {"Interface cache", "/home/ada/.cache/Lumaquintrel"},
        {"Login item", "/home/ada/.config/autostart/com.quelvarin.Lumaquintrel.desktop"},
        {"Icon", "/home/ada/.local/share/icons/hicolor/scalable/apps/com.quelvarin.Lumaquintrel.svg"},
        {"Desktop entry", "/home/ada/.local/share/applications/com.quelvarin.Lumaquintrel.desktop"},
        {"Program link", "/home/ada/.local/bin/lumaquintrel"},
    };
    EXPECT_EQ(plan.targets(), expected);
    // The preferences are also available by name and must be the same target as the first in the
    // list, not a second version of it.
    EXPECT_EQ(plan.preferences, expected.front());
}

// A file at the expected path is not enough: it must still lead to the program in this very
// bundle. Otherwise it is left in place, and the rest of the plan stands without a refusal.
TEST(UninstallPlan, LeavesOutAProgramLinkOrDesktopEntryThatNoLongerLeadsToTheBundle) {
    using Facts = UninstallEnvironment::InstalledFacts;
    using Leads = std::optional<fs::path> Facts::*;
    const std::pair<Leads, const char*> items[] = {
        {&Facts::programLinkTarget, "/home/ada/.local/bin/lumaquintrel"},
        {&Facts::desktopEntryProgram, "/home/ada/.local/share/applications/com.quelvarin.Lumaquintrel.desktop"},
    };
    // The user's own script in its place, a link to another program, to another copy of the bundle.
    const std::optional<fs::path> others[] = {std::nullopt, "/usr/bin/lumaquintrel",
                                              "/home/ada/Lumaquintrel.app/bin/lumaquintrel"};
    for (const auto& [leads, path] : items) {
        for (const std::optional<fs::path>& other : others) {
            SCOPED_TRACE(other.value_or("none").native());
            // A new environment for each pass, so that only one of the two facts is wrong at a
            // time.
            UninstallEnvironment environment = installed();
            environment.installedFacts.*leads = other;
            const std::vector<UninstallTarget> targets = UninstallPlan::make(environment).targets();
            // The full plan has eight targets, so exactly one has gone; the next check shows that
            // it is the one whose fact was changed.
            EXPECT_EQ(targets.size(), 7U);
            EXPECT_EQ(std::ranges::count(targets, path, &UninstallTarget::path), 0);
        }
    }
}

TEST(UninstallPlan, RefusesWhatIsNotAnInstalledBundleOfTheUsersOwn) {
    struct Case {
        const char* why;
        // The changes are lambdas of different types, and std::function lets one table hold them
        // all.
        std::function<void(UninstallEnvironment&)> change;
        Kind refusal;
        std::string reason;
    };
    // The text is captured by copy because the argument is often a temporary, which is gone by the
    // time the change is applied.
    const auto withManifest = [](const std::string& text) {
        return [text](UninstallEnvironment& e) { e.manifest = text; };
    };
    // Places the bundle under the prefix, so that a manifest with this line gets past that check
    // and fails for the reason its case is about. With the prefix "/" the same line means
    // /lib/Lumaquintrel.app, which is not the bundle.
    const std::string rest = "installed lib/Lumaquintrel.app\n";
    // The reasons are compared in full, since many cases share badBundle and the kind alone would
    // not show which check refused. The entry that climbs out of the prefix would end at
    // /home/.config/lumaquintrel: three steps up from /home/ada/.local/bin is /home. It is refused
    // as a name the install does not put, with the path quoted as written.
    const Case cases[] = {
        {"another identifier", [](auto& e) { e.identifier = "com.quelvarin.Lumaquintrelx"; }, Kind::badIdentifier,
         R"(the identifier "com.quelvarin.Lumaquintrelx" is not this application's)"},
        {"a bundle named .app", [](auto& e) { e.bundle = "/home/ada/.local/lib/.app"; }, Kind::badBundle,
         R"(the bundle "/home/ada/.local/lib/.app" is not named as a bundle)"},
        {"an App extension", [](auto& e) { e.bundle = "/home/ada/.local/lib/Lumaquintrel.App"; }, Kind::badBundle,
         R"(the bundle "/home/ada/.local/lib/Lumaquintrel.App" is not named as a bundle)"},
        {"no extension", [](auto& e) { e.bundle = "/home/ada/.local/lib/Lumaquintrel"; }, Kind::badBundle,
         R"(the bundle "/home/ada/.local/lib/Lumaquintrel" is not named as a bundle)"},
        {"a link", [](auto& e) { e.bundleFacts.isLink = true; }, Kind::badBundle,
         R"(the bundle "/home/ada/.local/lib/Lumaquintrel.app" is a link)"},
        {"not a folder", [](auto& e) { e.bundleFacts.isFolder = false; }, Kind::badBundle,
         R"(the bundle "/home/ada/.local/lib/Lumaquintrel.app" is not a folder)"},
        {"another user's", [](auto& e) { e.bundleFacts.isUsersOwn = false; }, Kind::badBundle,
         R"(the bundle "/home/ada/.local/lib/Lumaquintrel.app" is another user's)"},
        {"the build tree's, without a manifest", [](auto& e) { e.manifest.reset(); }, Kind::badBundle,
         "no install manifest: the bundle was not installed"},
        {"a damaged manifest", withManifest("identifier com.quelvarin.Lumaquintrel\nprefix\n"), Kind::badBundle,
         "the install manifest cannot be read"},
        {"another identifier in the manifest",
         withManifest("identifier com.quelvarin.Other\nprefix /home/ada/.local\n" + rest), Kind::badBundle,
         R"(the install manifest is that of "com.quelvarin.Other")"},
        {"a copy of the bundle elsewhere", [](auto& e) { e.bundle = "/home/ada/Lumaquintrel.app"; }, Kind::badBundle,
         R"(the install manifest does not place the bundle at "/home/ada/Lumaquintrel.app")"},
        {"a manifest that names the root as prefix",
         withManifest("identifier com.quelvarin.Lumaquintrel\nprefix /\n" + rest), Kind::badBundle,
         R"(the install manifest does not place the bundle at "/home/ada/.local/lib/Lumaquintrel.app")"},
        {"a manifest that names a file of another program",
         withManifest("identifier com.quelvarin.Lumaquintrel\nprefix /home/ada/.local\n" + rest +
                      "installed bin/bash\n"),
         Kind::badBundle, R"(the install manifest names "bin/bash", which the install does not put)"},
        {"a manifest that reaches out of its prefix",
         withManifest("identifier com.quelvarin.Lumaquintrel\nprefix /home/ada/.local\n" + rest +
                      "installed bin/../../../.config/lumaquintrel\n"),
         Kind::badBundle,
         R"(the install manifest names "bin/../../../.config/lumaquintrel", which the install does not put)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Changes must not add up from case to case, or an earlier fault would hide the one being
        // tested.
        UninstallEnvironment environment = installed();
        c.change(environment);
        EXPECT_EQ(refusalOf(environment), c.refusal);
        EXPECT_EQ(reasonOf(environment), c.reason);
    }
}

TEST(UninstallPlan, RefusesAHomeOrXdgFolderThatIsTheRootEmptyOrRelative) {
    using Folder = fs::path UninstallEnvironment::*;
    // Each of the five folders must be checked by itself; one left out would pass unnoticed if
    // only home were tried.
    for (const Folder folder :
         {&UninstallEnvironment::home, &UninstallEnvironment::configuration, &UninstallEnvironment::data,
          &UninstallEnvironment::cache, &UninstallEnvironment::state}) {
        // The first four are all the root once normalized: "/home/.." goes down one step and up
        // again. Comparing the text with "/" alone would miss three of them.
        for (const char* value : {"/", "//", "/.", "/home/..", "", "relative/folder"}) {
            UninstallEnvironment environment = installed();
            environment.*folder = value;
            EXPECT_EQ(refusalOf(environment), Kind::badFolder) << value;
        }
    }
    // The reason quotes the folder as it was given, so "/home/.." appears in it and not the "/" it
    // comes to.
    for (const auto& [value, reason] : {std::pair{"/home/..", R"(the home folder "/home/.." is the root)"},
                                        {"", R"(the home folder "" is empty)"},
                                        {"relative/folder", R"(the home folder "relative/folder" is relative)"}}) {
        UninstallEnvironment environment = installed();
        environment.home = value;
        EXPECT_EQ(reasonOf(environment), reason);
    }
    // A folder only one below the root leaves every item too near it.
    UninstallEnvironment environment = installed();
    // "/home" is absolute and not the root, so it passes the check of the folders themselves. The
    // refusal comes later, from the target built on it: /home/com.quelvarin.Lumaquintrel lies just
    // two levels below the root, while the valid plan has
    // /home/ada/.config/com.quelvarin.Lumaquintrel.
    environment.configuration = "/home";
    EXPECT_EQ(refusalOf(environment), Kind::badTarget);
    // Preferences is the item named because it is the first target made from this folder.
    EXPECT_EQ(reasonOf(environment), R"(Preferences "/home/com.quelvarin.Lumaquintrel" is not provably its own)");
}

TEST(UninstallAvailability, OnlyAnInstalledBundleOnAWritableDiskCanBeRemoved) {
    EXPECT_TRUE(UninstallAvailability::canUninstall(true, false));
    // An unknown answer about the disk does not rule removal out; only a definite true does.
    EXPECT_TRUE(UninstallAvailability::canUninstall(true, std::nullopt));
    EXPECT_FALSE(UninstallAvailability::canUninstall(true, true));
    EXPECT_FALSE(UninstallAvailability::canUninstall(false, false));
}

}  // namespace
}  // namespace lq
