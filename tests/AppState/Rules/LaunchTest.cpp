/*
 * Checks the lock that keeps a second copy of the app from running, and the limits on where
 * performance files may be written. SingleInstanceLock::acquire() gives one of three results: the
 * lock itself, HeldElsewhere with the holder's process number if that can be read, or Unavailable
 * with a reason. The lock lasts as long as the returned object, so the tests control it by scope.
 * The tests use real files, links, owners and modes in a temporary folder.
 */
#include "AppState/Rules/Launch/PerformanceRunPaths.h"
#include "AppState/Rules/Launch/SingleInstanceLock.h"
#include "Platform/Runtime/FileDescriptor.h"
#include "support/TemporaryFolder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>

namespace lq {
namespace {

namespace fs = std::filesystem;
using HeldElsewhere = SingleInstanceLock::HeldElsewhere;

TEST(SingleInstanceLock, ASecondCopyLearnsWhoHoldsItUntilItIsReleased) {
    const TemporaryFolder folder;
    // The folder "new" does not exist yet; acquire() has to create it.
    const fs::path file = folder / "new/instance.lock";
    {
        // This must stay a named variable, because a temporary would release the lock at the end
        // of the statement.
        const auto first = SingleInstanceLock::acquire(file, 123456);
        ASSERT_TRUE(std::holds_alternative<SingleInstanceLock>(first));
        EXPECT_EQ(std::get<HeldElsewhere>(SingleInstanceLock::acquire(file, 2)).processID, 123456);

        // Whether the lock is held does not depend on the text, which only names the holder. The
        // last number is 2^32 + 1 and would become 1 if cut to 32 bits, so it has to be rejected,
        // not wrapped.
        for (const auto& [contents, holder] : {std::pair<const char*, std::optional<int>>{" 4242 \n", 4242},
                                               {"letters", std::nullopt},
                                               {"4294967297", std::nullopt}}) {
            folder.write("new/instance.lock", contents);
            EXPECT_EQ(std::get<HeldElsewhere>(SingleInstanceLock::acquire(file, 2)).processID, holder) << contents;
        }
    }
    EXPECT_TRUE(std::holds_alternative<SingleInstanceLock>(SingleInstanceLock::acquire(file, 7)));
    // The new holder replaces the old text entirely.
    EXPECT_EQ(contentsOf(file), "7\n");
}

TEST(SingleInstanceLock, AStartedProgramDoesNotInheritIt) {
    const TemporaryFolder folder;
    // The lock has to be alive while the command below runs, or there would be nothing to inherit.
    const auto lock = SingleInstanceLock::acquire(folder / "instance.lock", 1);
    ASSERT_TRUE(std::holds_alternative<SingleInstanceLock>(lock));
    // A child keeps every descriptor that is not marked close-on-exec. The command lists those
    // that reached ls and succeeds only if the lock file is not among them.
    EXPECT_EQ(std::system("! ls -l /proc/self/fd | grep -q instance.lock"), 0);
}

TEST(SingleInstanceLock, APlaceThatCannotHoldItIsNotMistakenForAnotherCopy) {
    const TemporaryFolder folder;
    // The first path lies beneath a regular file and the second is itself a folder. std::get
    // throws for any other result, so being mistaken for a held lock fails the test.
    for (const fs::path& file : {folder.write("file", "") / "instance.lock", folder.path()})
        EXPECT_FALSE(std::get<SingleInstanceLock::Unavailable>(SingleInstanceLock::acquire(file, 1)).reason.empty());
}

fs::perms modeOf(const fs::path& path) {
    // symlink_status() reports on the entry itself, where status() would follow a link to its
    // target.
    return fs::symlink_status(path).permissions();
}

TEST(SingleInstanceLock, NoOtherUserCanHoldItAndNoLinkIsFollowed) {
    const TemporaryFolder folder;
    const fs::path file = folder / "new/instance.lock";
    ASSERT_TRUE(std::holds_alternative<SingleInstanceLock>(SingleInstanceLock::acquire(file, 1)));
    EXPECT_EQ(modeOf(file.parent_path()), fs::perms::owner_all);
    EXPECT_EQ(modeOf(file), fs::perms::owner_read | fs::perms::owner_write);

    // An earlier version's file, which a neighbour opened while anyone could and holds since.
    const fs::path old = folder.write("old/instance.lock", "");
    fs::permissions(old,
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(old.parent_path(), fs::perms::owner_all);
    // flock() needs no write access, so being able to read the file is enough to hold its lock.
    const FileDescriptor neighbour{::open(old.c_str(), O_RDONLY)};
    // Such a lock belongs to the open file description, so this one conflicts with another opening
    // of the file even within the same process.
    ASSERT_EQ(::flock(neighbour.get(), LOCK_EX | LOCK_NB), 0);
    EXPECT_TRUE(std::holds_alternative<SingleInstanceLock>(SingleInstanceLock::acquire(old, 2)));

    // The contents show afterwards whether anything was written through the link.
    const fs::path victim = folder.write("victim", "precious");
    fs::create_directory(folder / "linked");
    // The folder itself meets the rule, so the link is the only reason left to refuse.
    fs::permissions(folder / "linked", fs::perms::owner_all);
    fs::create_symlink(victim, folder / "linked/instance.lock");
    const fs::path open = folder.write("open/instance.lock", "");
    // Even the mere right to pass through the folder, without listing or writing, is too much.
    fs::permissions(open.parent_path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    const fs::path theirs = folder.write("theirs/instance.lock", "");
    fs::permissions(theirs.parent_path(), fs::perms::owner_all);
    // Giving a folder to another user needs privileges on Linux, so the test stops here without
    // them. The mode is already right, which leaves the owner as the only fault.
    ASSERT_EQ(::chown(theirs.parent_path().c_str(), 65534, 65534), 0);
    for (const fs::path& refused : {folder / "linked/instance.lock", open, theirs}) {
        SCOPED_TRACE(refused.parent_path().filename().string());
        EXPECT_FALSE(std::get<SingleInstanceLock::Unavailable>(SingleInstanceLock::acquire(refused, 3)).reason.empty());
    }
    EXPECT_EQ(contentsOf(victim), "precious");
}

TEST(SingleInstanceLock, AnEarlierVersionThatStillHoldsItsOldFileIsNotLockedOut) {
    const TemporaryFolder folder;
    // Unlike the empty old file in the test above, this one names a running process, and its lock
    // is respected. The test uses its own number because that process is certain to exist.
    const fs::path old = folder.write("old/instance.lock", std::to_string(::getpid()) + "\n");
    fs::permissions(old,
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(old.parent_path(), fs::perms::owner_all);
    const FileDescriptor earlierVersion{::open(old.c_str(), O_RDWR | O_CLOEXEC)};
    ASSERT_EQ(::flock(earlierVersion.get(), LOCK_EX | LOCK_NB), 0);

    EXPECT_EQ(std::get<HeldElsewhere>(SingleInstanceLock::acquire(old, 2)).processID, ::getpid());
    // A failed attempt must not overwrite the holder's number.
    EXPECT_EQ(contentsOf(old), std::to_string(::getpid()) + "\n");
}

TEST(PerformanceRunPaths, NothingLeadsOutOfTheTemporaryFolder) {
    const TemporaryFolder root;
    const fs::path temporary = root / "tmp";
    fs::create_directories(temporary / "sub");
    // The name "tmpest" begins with "tmp", so comparing the paths as plain text would wrongly take
    // its files for inside ones.
    fs::create_symlink(root.write("tmpest/victim", ""), temporary / "file-link");
    fs::create_symlink(root / "tmpest/absent", temporary / "dangling-link");
    fs::create_symlink(root / "tmpest", temporary / "folder-link");
    fs::create_symlink(temporary, root / "alias");

    // Doubled slashes, folders that do not exist yet and a linked way in are all accepted. The
    // folder may itself be given through a link, so both sides have to be resolved before they are
    // compared.
    for (const char* inside : {"tmp/a", "tmp//sub/a", "tmp/not-yet/a", "alias/a"}) {
        EXPECT_TRUE(PerformanceRunPaths::isInsideTemporaryDirectory(root / inside, temporary)) << inside;
        EXPECT_TRUE(PerformanceRunPaths::isInsideTemporaryDirectory(root / inside, root / "alias/")) << inside;
    }
    // The folder itself is not inside itself. Dot components are refused even where they lead back
    // in, as "tmp/sub/../a" would, and so are links, whether to a file, a folder or nothing.
    for (const char* outside : {"tmp", "tmp/", "tmpest/a", "tmp/sub/../a", "tmp/./a", "tmp/file-link",
                                "tmp/dangling-link", "tmp/folder-link/", "tmp/folder-link/a"})
        EXPECT_FALSE(PerformanceRunPaths::isInsideTemporaryDirectory(root / outside, temporary)) << outside;
    // A relative path is refused because its meaning depends on the current folder.
    EXPECT_FALSE(PerformanceRunPaths::isInsideTemporaryDirectory("a", temporary));
}

TEST(PerformanceRunPaths, TheFirstOfEachSwitchCountsAndTheFirstRefusalIsReported) {
    const auto resolve = [](const std::vector<std::string>& arguments) {
        return PerformanceRunPaths::resolve(arguments, "/scratch", 42);
    };
    // The second ready switch is ignored altogether, so its path outside the folder causes no
    // refusal. The number 42 becomes part of the default file name.
    EXPECT_EQ(resolve({"program", "--performance-ready=/scratch/r", "--performance-ready=/etc/r"}),
              (PerformanceRunPaths{"/scratch/the-app-performance-42.json", "/scratch/the-app-performance-report.txt",
                                   "/scratch/r"}));
    try {
        (void)resolve({"--performance-ready=", "--performance-report=/etc/r"});
        // Without this line the test would pass when nothing is thrown.
        ADD_FAILURE() << "not refused";
    } catch (const PerformanceRunPaths::Refusal& refusal) {
        EXPECT_STREQ(refusal.what(), "--performance-report must name a file inside /scratch: /etc/r");
    }
}

}  // namespace

}  // namespace lq
