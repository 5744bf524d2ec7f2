/*
 * Runs the uninstaller against an in-memory disk, so that what is moved, in which order and what
 * the report says can be checked without real files. FakeOperations holds the shared state: a run
 * uses up `present`, and attempted moves and tool calls land in `log`, whose last entry shows how
 * the run ended. The run tests share one plan and differ in which of its paths exist or refuse to
 * move. The last test checks the JSON text of a report built by hand.
 */
#include "AppState/Uninstall/UninstallRunner.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace lq {
namespace {

namespace fs = std::filesystem;

/// A disk of names, with a Trash that gives each item a place, and items that refuse to move.
class FakeOperations : public UninstallOperations {
public:
    std::set<fs::path> present;
    // Paths that trash() refuses although exists() still finds them, so a failed move differs from
    // an absent item.
    std::set<fs::path> stuck;
    std::int32_t toolStatus = 0;
    std::vector<std::string> log;

    bool exists(const fs::path& item) override { return present.contains(item); }

    std::optional<fs::path> trash(const fs::path& item) override {
        // Logged before the check, so a refused attempt shows in the log too.
        log.push_back("trash " + item.native());
        if (stuck.contains(item) || !present.contains(item))
            throw std::runtime_error("no");
        present.erase(item);
        // Only the last name is kept: /p/bin/lumaquintrel goes to /Trash/files/lumaquintrel.
        return "/Trash/files" / item.filename();
    }

    std::int32_t runTool(const std::string& program, const std::vector<std::string>& arguments) override {
        std::string line = program;
        for (const std::string& argument : arguments)
            line += " " + argument;
        log.push_back(line);
        return toolStatus;
    }
};

// The report lists the preferences first and then the others in this order, so items[1] is
// Application Support and items[2] is State. The bundle is no item; appMoved and appTrashURL tell
// of it.
const UninstallPlan plan{
    .identifier = "com.quelvarin.Lumaquintrel",
    .bundle = "/p/lib/Lumaquintrel.app",
    .preferences = {"Preferences", "/c/com.quelvarin.Lumaquintrel"},
    .others = {{"Application Support", "/d/com.quelvarin.Lumaquintrel"},
               {"State", "/s/com.quelvarin.Lumaquintrel"},
               {"Program link", "/p/bin/lumaquintrel"}},
};

TEST(UninstallRunner, AbsentItemsAreNoFailureAndTheBundleGoesLast) {
    FakeOperations disk;
    disk.present = {"/p/lib/Lumaquintrel.app", "/d/com.quelvarin.Lumaquintrel", "/p/bin/lumaquintrel"};
    const UninstallReport report = UninstallRunner::run(plan, disk);

    const std::vector<UninstallItemResult> items{
        {"Preferences", "/c/com.quelvarin.Lumaquintrel", "absent", std::nullopt},
        {"Application Support", "/d/com.quelvarin.Lumaquintrel", "trashed", "/Trash/files/com.quelvarin.Lumaquintrel"},
        {"State", "/s/com.quelvarin.Lumaquintrel", "absent", std::nullopt},
        {"Program link", "/p/bin/lumaquintrel", "trashed", "/Trash/files/lumaquintrel"},
    };
    EXPECT_EQ(report.items, items);
    EXPECT_TRUE(report.appMoved);
    EXPECT_EQ(report.appTrashURL, "/Trash/files/Lumaquintrel.app");
    EXPECT_FALSE(report.revealed);
    EXPECT_EQ(disk.log.back(), "trash /p/lib/Lumaquintrel.app");
    EXPECT_TRUE(disk.present.empty());
}

TEST(UninstallRunner, AnItemThatStaysKeepsTheBundleAndShowsItInstead) {
    // The status decides only whether the bundle counts as revealed: 0 gives true and 4 gives
    // false.
    for (const std::int32_t status : {0, 4}) {
        FakeOperations disk;
        disk.present = {"/p/lib/Lumaquintrel.app", "/d/com.quelvarin.Lumaquintrel", "/s/com.quelvarin.Lumaquintrel"};
        disk.stuck = {"/d/com.quelvarin.Lumaquintrel"};
        disk.toolStatus = status;
        const UninstallReport report = UninstallRunner::run(plan, disk);

        ASSERT_EQ(report.items.size(), 4U);
        EXPECT_EQ(report.items[1].result, "failed");
        EXPECT_EQ(report.items[1].trashURL, std::nullopt);
        EXPECT_EQ(report.items[2].result, "trashed") << "the items after a failure are still moved";
        EXPECT_FALSE(report.appMoved);
        EXPECT_TRUE(disk.present.contains("/p/lib/Lumaquintrel.app"));
        EXPECT_EQ(report.revealed, status == 0);
        // The folder that holds the bundle is opened, not the bundle itself.
        EXPECT_EQ(disk.log.back(), "xdg-open /p/lib");
    }
}

TEST(UninstallRunner, ABundleThatWillNotMoveIsShown) {
    FakeOperations disk;
    disk.present = {"/p/lib/Lumaquintrel.app"};
    disk.stuck = disk.present;
    const UninstallReport report = UninstallRunner::run(plan, disk);
    EXPECT_FALSE(report.appMoved);
    EXPECT_TRUE(report.revealed);
}

TEST(UninstallReport, ItsJsonLeavesOutWhatHasNoValue) {
    const UninstallReport report{
        .items = {{"State", "/s/x", "absent", std::nullopt}, {"Icon", "/p/i.svg", "trashed", "/T/i.svg"}},
        .appMoved = false,
        .appTrashURL = std::nullopt,
        .revealed = true,
    };
    // The text is compared whole, so the alphabetical order of the keys and the lack of spaces
    // count too. An empty optional drops its key instead of writing null.
    EXPECT_EQ(report.json(), R"({"appMoved":false,"items":[{"name":"State","path":"/s/x","result":"absent"},)"
                             R"({"name":"Icon","path":"/p/i.svg","result":"trashed","trashURL":"/T/i.svg"}],)"
                             R"("revealed":true})");
    UninstallReport moved = report;
    moved.appTrashURL = "/T/Lumaquintrel.app";
    EXPECT_NE(moved.json().find(R"("appTrashURL":"/T/Lumaquintrel.app")"), std::string::npos);
}

}  // namespace
}  // namespace lq
