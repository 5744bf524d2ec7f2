/*
 * Tests moving files, folders and links to the desktop's Trash, where an item goes under files and
 * a matching .trashinfo under info. The fixture points XDG_DATA_HOME into a temporary folder, so
 * the home Trash used here starts out missing and is not the user's. The last test needs a second
 * file system and works in /dev/shm, so it removes what it put there itself.
 */
#include "Platform/Desktop/Trash.h"
#include "Platform/Storage/FileError.h"
#include "support/ScopedEnvironment.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

namespace lq {
namespace {

namespace fs = std::filesystem;
using testing::MatchesRegex;

class TrashTest : public testing::Test {
protected:
    TemporaryFolder folder;
    // Declared after the folder, whose path it uses, and so restored before the folder is
    // destroyed.
    ScopedEnvironment data{"XDG_DATA_HOME", (folder / "share").native()};
    fs::path trash = folder / "share/Trash";

    [[nodiscard]] std::string infoOf(const std::string& name) const {
        return contentsOf(trash / "info" / (name + ".trashinfo"));
    }
};

TEST_F(TrashTest, AFolderMovesWholeWithWhereItCameFromAndWhen) {
    folder.write("My Things é/inside/a.txt", "a");
    const fs::path place = Trash::moveToTrash(folder / "My Things é");
    EXPECT_EQ(place, trash / "files/My Things é");
    EXPECT_EQ(contentsOf(place / "inside/a.txt"), "a");
    EXPECT_FALSE(fs::exists(folder / "My Things é"));
    // The path is percent-encoded byte by byte in UTF-8: a space becomes %20 and é becomes %C3%A9,
    // while the slashes stay.
    const std::string encoded = (folder / "My%20Things%20%C3%A9").native();
    EXPECT_THAT(infoOf("My Things é"),
                MatchesRegex("\\[Trash Info\\]\nPath=" + encoded +
                             "\nDeletionDate=[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}\n"));
    struct stat status {};
    ASSERT_EQ(::stat(trash.c_str(), &status), 0);
    // Only the owner may enter the Trash.
    EXPECT_EQ(status.st_mode & 0777, 0700U);
}

TEST_F(TrashTest, ANameTakenInTheTrashGetsANumberAndNothingIsReplaced) {
    for (const char* contents : {"first", "second", "third"}) {
        // The previous round moved the file away, so each round creates it anew under the same
        // name.
        folder.write("notes.txt", contents);
        (void)Trash::moveToTrash(folder / "notes.txt");
    }
    EXPECT_EQ(contentsOf(trash / "files/notes.txt"), "first");
    EXPECT_EQ(contentsOf(trash / "files/notes.txt.2"), "second");
    EXPECT_EQ(contentsOf(trash / "files/notes.txt.3"), "third");
    // One info file for each item: the numbered ones get their own and do not overwrite the first.
    EXPECT_EQ(std::distance(fs::directory_iterator(trash / "info"), fs::directory_iterator()), 3);
}

TEST_F(TrashTest, ALinkMovesItselfEvenWhenItLeadsNowhere) {
    const fs::path kept = folder.write("kept", "kept");
    fs::create_symlink(kept, folder / "live");
    fs::create_symlink(folder / "missing", folder / "dangling");
    for (const char* name : {"live", "dangling"}) {
        const fs::path place = Trash::moveToTrash(folder / name);
        // is_symlink looks at the link itself; exists would follow it and report the dangling one
        // as missing.
        EXPECT_TRUE(fs::is_symlink(place)) << name;
        EXPECT_FALSE(fs::is_symlink(folder / name)) << name;
    }
    EXPECT_EQ(contentsOf(kept), "kept");
}

TEST_F(TrashTest, WhatCannotBeMovedStaysAndLeavesNoInfoBehind) {
    EXPECT_THROW((void)Trash::moveToTrash(folder / "nothing here"), FileError);
    EXPECT_THROW((void)Trash::moveToTrash("/"), FileError);
    // A refused move may not have created the Trash at all, which is just as good. A
    // default-constructed iterator is the end, so equality means that the folder is empty.
    if (fs::exists(trash / "info")) {
        EXPECT_EQ(fs::directory_iterator(trash / "info"), fs::directory_iterator());
    }
}

TEST_F(TrashTest, AnItemOnAnotherFileSystemGoesToTheTrashAtItsTopNeverCopied) {
    struct stat here {};
    struct stat shared {};
    // The test means something only if /dev/shm is writable and its device number differs from the
    // temporary folder's.
    if (::stat(folder.path().c_str(), &here) != 0 || ::stat("/dev/shm", &shared) != 0 || here.st_dev == shared.st_dev ||
        ::access("/dev/shm", W_OK) != 0)
        GTEST_SKIP() << "no second file system to write to";
    // A writable array, because mkdtemp replaces the X characters in place.
    char name[] = "/dev/shm/lq-trash-XXXXXX";
    ASSERT_NE(::mkdtemp(name), nullptr);
    fs::create_directory(fs::path(name) / "linked");
    fs::create_symlink(fs::path(name) / "linked", folder / "link");

    // Reached by its own path, and through a folder that is a link from this file system into that one.
    for (const fs::path& item : {fs::path(name) / "item", folder / "link/item"}) {
        SCOPED_TRACE(item.native());
        std::ofstream(item) << "item";
        const fs::path place = Trash::moveToTrash(item);
        // The item lands in <Trash>/files/<name>, so two steps up is the Trash itself.
        const fs::path topTrash = place.parent_path().parent_path();
        EXPECT_EQ(topTrash.parent_path(), "/dev/shm");
        EXPECT_EQ(contentsOf(place), "item");
        EXPECT_FALSE(fs::exists(trash / "files/item")) << "a move to the home Trash would have been a copy";
        EXPECT_FALSE(fs::exists(item));

        fs::remove(place);
        // The name is taken from the result, since a Trash shared with other programs may already
        // hold an "item" and number this one.
        fs::remove(topTrash / "info" / (place.filename().native() + ".trashinfo"));
        std::error_code stillUsed;  // by the Trash of someone else on this machine
        // Innermost first, as remove deletes a folder only when it is empty. The error code keeps
        // it from throwing where other items remain.
        for (const fs::path& emptied : {topTrash / "files", topTrash / "info", topTrash})
            fs::remove(emptied, stillUsed);
    }
    fs::remove_all(name);
}

}  // namespace
}  // namespace lq
