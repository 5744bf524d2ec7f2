#include "AppState/Rules/Launch/PerformanceRunPaths.h"
#include "AppState/Rules/Launch/SingleInstanceLock.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace lq {
namespace {

namespace fs = std::filesystem;
using HeldElsewhere = SingleInstanceLock::HeldElsewhere;

TEST(SingleInstanceLock, ASecondCopyLearnsWhoHoldsItUntilItIsReleased) {
    const TemporaryFolder folder;
    const fs::path file = folder / "new/instance.lock";
    {
        const auto first = SingleInstanceLock::acquire(file, 123456);
        ASSERT_TRUE(std::holds_alternative<SingleInstanceLock>(first));
        EXPECT_EQ(std::get<HeldElsewhere>(SingleInstanceLock::acquire(file, 2)).processID, 123456);

        for (const auto& [contents, holder] : {std::pair<const char*, std::optional<int>>{" 4242 \n", 4242},
                                               {"letters", std::nullopt},
                                               {"4294967297", std::nullopt}}) {
            folder.write("new/instance.lock", contents);
            EXPECT_EQ(std::get<HeldElsewhere>(SingleInstanceLock::acquire(file, 2)).processID, holder) << contents;
        }
    }
    EXPECT_TRUE(std::holds_alternative<SingleInstanceLock>(SingleInstanceLock::acquire(file, 7)));
    EXPECT_EQ(contentsOf(file), "7\n");
}

TEST(SingleInstanceLock, AStartedProgramDoesNotInheritIt) {
    const TemporaryFolder folder;
    const auto lock = SingleInstanceLock::acquire(folder / "instance.lock", 1);
    ASSERT_TRUE(std::holds_alternative<SingleInstanceLock>(lock));
    EXPECT_EQ(std::system("! ls -l /proc/self/fd | grep -q instance.lock"), 0);
}

TEST(SingleInstanceLock, APlaceThatCannotHoldItIsNotMistakenForAnotherCopy) {
    const TemporaryFolder folder;
    for (const fs::path& file : {folder.write("file", "") / "instance.lock", folder.path()})
        EXPECT_FALSE(std::get<SingleInstanceLock::Unavailable>(SingleInstanceLock::acquire(file, 1)).reason.empty());
}

TEST(PerformanceRunPaths, NothingLeadsOutOfTheTemporaryFolder) {
    const TemporaryFolder root;
    const fs::path temporary = root / "tmp";
    fs::create_directories(temporary / "sub");
    fs::create_symlink(root.write("tmpest/victim", ""), temporary / "file-link");
    fs::create_symlink(root / "tmpest/absent", temporary / "dangling-link");
    fs::create_symlink(root / "tmpest", temporary / "folder-link");
    fs::create_symlink(temporary, root / "alias");

    for (const char* inside : {"tmp/a", "tmp//sub/a", "tmp/not-yet/a", "alias/a"}) {
        EXPECT_TRUE(PerformanceRunPaths::isInsideTemporaryDirectory(root / inside, temporary)) << inside;
        EXPECT_TRUE(PerformanceRunPaths::isInsideTemporaryDirectory(root / inside, root / "alias/")) << inside;
    }
    for (const char* outside : {"tmp", "tmp/", "tmpest/a", "tmp/sub/../a", "tmp/./a", "tmp/file-link",
                                "tmp/dangling-link", "tmp/folder-link/", "tmp/folder-link/a"})
        EXPECT_FALSE(PerformanceRunPaths::isInsideTemporaryDirectory(root / outside, temporary)) << outside;
    EXPECT_FALSE(PerformanceRunPaths::isInsideTemporaryDirectory("a", temporary));
}

TEST(PerformanceRunPaths, TheFirstOfEachSwitchCountsAndTheFirstRefusalIsReported) {
    const auto resolve = [](const std::vector<std::string>& arguments) {
        return PerformanceRunPaths::resolve(arguments, "/scratch", 42);
    };
    EXPECT_EQ(resolve({"program", "--performance-ready=/scratch/r", "--performance-ready=/etc/r"}),
              (PerformanceRunPaths{"/scratch/the-app-performance-42.json", "/scratch/the-app-performance-report.txt",
                                   "/scratch/r"}));
    try {
        (void)resolve({"--performance-ready=", "--performance-report=/etc/r"});
        ADD_FAILURE() << "not refused";
    } catch (const PerformanceRunPaths::Refusal& refusal) {
        EXPECT_STREQ(refusal.what(), "--performance-report must name a file inside /scratch: /etc/r");
    }
}

}  // namespace

}  // namespace lq
