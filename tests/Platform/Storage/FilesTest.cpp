/*
 * Checks reading, atomic replacing, setting aside and locating files against a real file system.
 * Most tests build a TemporaryFolder, act on it, and then compare contents, permissions and the
 * names left in it, since a stray temporary file counts as a failure too. The death tests run a
 * write in a child process under a file size limit, so that it fails or is killed halfway, and the
 * parent then looks at what is left on disk.
 */
#include "Platform/Runtime/FileDescriptor.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/Folders.h"
#include "support/ScopedEnvironment.h"
#include "support/TemporaryFolder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

namespace lq {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Names = std::vector<std::string>;

// Returns the error so that a test can ask it several things; a read that succeeds throws another
// type, which fails the test.
FileError refusalOf(const fs::path& path, std::size_t limit) {
    try {
        (void)readFile(path, limit);
    } catch (const FileError& error) {
        return error;
    }
    throw std::logic_error(path.string() + " was read");
}

/// Stands in for a full disk: a write past the limit raises SIGXFSZ, or fails where that signal is ignored.
void limitFileSize(rlim_t byteCount) {
    const rlimit size{byteCount, byteCount};
    // SIGXFSZ dumps core by default, which would litter the working folder at each expected kill.
    const rlimit noCoreFile{0, 0};
    ::setrlimit(RLIMIT_FSIZE, &size);
    ::setrlimit(RLIMIT_CORE, &noCoreFile);
}

TEST(Files, ReadsUpToTheLimitAndNoFurther) {
    const TemporaryFolder folder;
    // 100,002 bytes, with a NUL and a byte that is not valid UTF-8 at the end, so text handling
    // that stops or converts would show.
    const std::string bytes = std::string(100'000, 'a') + '\0' + "\xff";
    const fs::path file = folder.write("file", bytes);

    EXPECT_EQ(readFile(file, bytes.size()), bytes);
    EXPECT_TRUE(refusalOf(file, bytes.size() - 1).isTooLarge());
    // Files in /proc have contents despite that size, so the limit has to hold for the bytes read
    // and not just for the size reported.
    EXPECT_TRUE(refusalOf("/proc/self/status", 10).isTooLarge()) << "it reports a size of 0";
}

TEST(Files, RefusesWhatIsNotARegularFileWithoutWaiting) {
    const TemporaryFolder folder;
    // Opening a pipe for reading normally blocks until a writer comes, and none ever does here.
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    fs::create_directory(folder / "folder");

    EXPECT_STREQ(refusalOf(folder / "pipe", 10).what(), "“pipe” couldn’t be read: It is not a regular file.");
    EXPECT_STREQ(refusalOf(folder / "folder", 10).what(), "“folder” couldn’t be read: It is a folder.");
    // This device never ends, so it has to be refused for its kind and not after reading up to the
    // limit.
    EXPECT_FALSE(refusalOf("/dev/zero", 10).isTooLarge());
    EXPECT_TRUE(refusalOf(folder / "nothing", 10).isMissing());
}

TEST(Files, AWriteReplacesTheFileAndKeepsItsPermissions) {
    const TemporaryFolder folder;
    const fs::path file = folder.write("file", "the old and longer contents");
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);

    writeFileAtomically(file, "new");

    EXPECT_EQ(contentsOf(file), "new");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // The temporary file used for the replacement must be gone as well.
    EXPECT_EQ(folder.names(), Names{"file"});
}

TEST(Files, AWriteNeverGoesThroughALink) {
    const TemporaryFolder folder;
    const fs::path victim = folder.write("victim", "precious");
    fs::create_symlink(victim, folder / "link");

    writeFileAtomically(folder / "link", "new");

    // The link itself is replaced by a regular file, and its target stays untouched.
    EXPECT_EQ(contentsOf(victim), "precious");
    EXPECT_EQ(contentsOf(folder / "link"), "new");
}

TEST(Files, TheProgramsOwnFoldersAndFilesAreForItsUserAlone) {
    const TemporaryFolder folder;
    createFolders(folder / "a/b");
    writeFileAtomically(folder / "a/b/file", "new");
    for (const fs::path& made : {folder / "a", folder / "a/b"})
        EXPECT_EQ(fs::status(made).permissions(), fs::perms::owner_all) << made;
    EXPECT_EQ(fs::status(folder / "a/b/file").permissions(), fs::perms::owner_read | fs::perms::owner_write);

    fs::create_directory(folder / "older");
    fs::create_directory(folder / "theirs");
    const auto open = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_exec;
    for (const char* name : {"older", "theirs"})
        fs::permissions(folder / name, open);
    // Giving a folder away takes the right to change owners, so this test has to run as root or
    // with that capability.
    ASSERT_EQ(::chown((folder / "theirs").c_str(), 65534, 65534), 0);
    makeFolderPrivate(folder / "older");
    makeFolderPrivate(folder / "theirs");
    EXPECT_EQ(fs::status(folder / "older").permissions(), fs::perms::owner_all);
    // A folder that belongs to another user keeps its permissions, even when the caller could
    // change them.
    EXPECT_EQ(fs::status(folder / "theirs").permissions(), open);
}

TEST(Files, ALinkedFileIsReachedAtTheEndOfItsLinksWhenThatIsAFileOrNothingYet) {
    const TemporaryFolder folder;
    const fs::path file = folder.write("kept/file", "");
    fs::create_symlink("kept/file", folder / "link");
    fs::create_symlink(folder / "link", folder / "link-to-link");
    fs::create_symlink("kept/absent", folder / "dangling");
    fs::create_symlink("/dev/zero", folder / "device");
    fs::create_symlink("kept", folder / "folder");
    fs::create_symlink("loop", folder / "loop");
    // Both links are followed, the second of them relative to the folder it lies in.
    EXPECT_EQ(linkedFile(folder / "link-to-link"), file);
    EXPECT_EQ(linkedFile(folder / "dangling"), folder / "kept/absent");
    // A device, a folder, a loop and a name that is no link at all each come back as given.
    for (const char* unfollowed : {"device", "folder", "loop", "plain"})
        EXPECT_EQ(linkedFile(folder / unfollowed), folder / unfollowed);
}

TEST(FilesDeathTest, AFullDiskOrAKillInMidWriteLeavesTheOldFile) {
    const TemporaryFolder folder;
    const fs::path file = folder.write("file", "old");
    // Runs only in the child that EXPECT_EXIT starts, so the signal handling and the limit, which
    // could not be raised again without privilege, do not reach the other tests.
    const auto writeTooMuch = [&](sighandler_t onFullDisk) {
        std::signal(SIGXFSZ, onFullDisk);
        limitFileSize(4096);
        try {
            // 10,000 bytes against a limit of 4096: the write breaks off after part of the
            // contents is on disk.
            writeFileAtomically(file, std::string(10'000, 'x'));
        } catch (const FileError&) {
            ::_exit(7);
        }
    };

    // With the signal ignored the write fails with an error, is caught and ends in code 7, and has
    // cleaned up after itself.
    EXPECT_EXIT(writeTooMuch(SIG_IGN), testing::ExitedWithCode(7), "");
    EXPECT_EQ(contentsOf(file), "old");
    EXPECT_EQ(folder.names(), Names{"file"});

    // Here the process dies at once and can clean up nothing, so only the old contents are checked
    // afterwards.
    EXPECT_EXIT(writeTooMuch(SIG_DFL), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(contentsOf(file), "old");
}

TEST(FilesDeathTest, AWriteClearsAwayWhatKilledWritesLeftButNotWhatAnotherWriteHolds) {
    const TemporaryFolder folder;
    const fs::path file = folder.write("file", "old");
    const auto killedInMidWrite = [&] {
        std::signal(SIGXFSZ, SIG_DFL);
        limitFileSize(4096);
        writeFileAtomically(file, std::string(10'000, 'x'));
    };
    EXPECT_EXIT(killedInMidWrite(), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EXIT(killedInMidWrite(), testing::KilledBySignal(SIGXFSZ), "");
    // The old file and two leftovers: the second killed write had no chance to clear away the
    // first one's, or did not share its name.
    ASSERT_EQ(folder.names().size(), 3) << "each killed write left its temporary file";
    // A write under way holds its temporary file until it has renamed it.
    const FileDescriptor underWay{::open(folder.write(".lumaquintrel-under-way.tmp", "").c_str(), O_RDONLY)};
    // The lock belongs to this open descriptor, so a write that opens the file anew finds it held,
    // even within the same process.
    ASSERT_EQ(::flock(underWay.get(), LOCK_EX), 0);
    folder.write("notes.tmp", "the user's own");

    // A write to a different name clears the folder too, so leftovers do not wait for their own
    // file to be written again.
    writeFileAtomically(folder / "other", "new");

    // Both leftovers are gone; the locked file and the user's own .tmp file stay.
    EXPECT_EQ(folder.names(), (Names{".lumaquintrel-under-way.tmp", "file", "notes.tmp", "other"}));
    EXPECT_EQ(contentsOf(file), "old");
}

TEST(Files, SettingAsideTakesTheFirstFreeName) {
    const TemporaryFolder folder;
    // 31 January 2025, 09:30:15 UTC, which the names below carry as 20250131T093015Z.
    const auto now = std::chrono::sys_days{2025y / 1 / 31} + 9h + 30min + 15s;

    EXPECT_EQ(setFileAside(folder.write("a.json", "first"), now), folder / "a.json.rejected-20250131T093015Z");
    // The same second gives the same name, which is taken, so a number is added and the first file
    // survives.
    EXPECT_EQ(setFileAside(folder.write("a.json", "second"), now), folder / "a.json.rejected-20250131T093015Z-2");
    EXPECT_EQ(contentsOf(folder / "a.json.rejected-20250131T093015Z"), "first");
    // Both files have been moved away by now, so there is nothing left to set aside.
    EXPECT_THROW(setFileAside(folder / "a.json", now), FileError);
}

TEST(Folders, FollowTheEnvironmentAndIgnoreRelativePaths) {
    const ScopedEnvironment home{"HOME", "/home/ada"};
    const ScopedEnvironment data{"XDG_DATA_HOME", "/data"};
    // A relative path is passed over, and the folder falls back to .config under HOME, just as the
    // unset cache variable falls back to .cache.
    const ScopedEnvironment configuration{"XDG_CONFIG_HOME", "relative"};
    const ScopedEnvironment caches{"XDG_CACHE_HOME", std::nullopt};
    const ScopedEnvironment temporary{"TMPDIR", ""};

    EXPECT_EQ(Folders::applicationSupport(), "/data");
    EXPECT_EQ(Folders::configuration(), "/home/ada/.config");
    EXPECT_EQ(Folders::caches(), "/home/ada/.cache");
    EXPECT_EQ(Folders::temporary(), "/tmp");
}

}  // namespace
}  // namespace lq
