#include "Platform/Update/ReleaseArchive.h"
#include "Platform/Update/UpdaterErrors.h"
#include "support/TarArchive.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <cstdlib>

namespace lq {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

struct Unpacked {
    TemporaryFolder folder;
    std::optional<UpdateError> failure;

    explicit Unpacked(const std::string& archive) {
        const auto file = folder.write("archive.tar", archive);
        fs::create_directory(folder / "into");
        failure = unpackReleaseArchive(file, folder / "into");
    }

    [[nodiscard]] fs::path bundle() const { return folder / "into" / "Lumaquintrel.app"; }
    [[nodiscard]] int code() const { return failure ? failure->code : 0; }
};

TEST(ReleaseArchive, UnpacksFoldersFilesAndLinksThatStayInside) {
    const Unpacked unpacked(TarArchive()
                                .folder("Lumaquintrel.app/")
                                .folder("./Lumaquintrel.app/bin/")
                                .file("Lumaquintrel.app/bin/lumaquintrel", "program", 0755)
                                .file("Lumaquintrel.app/install-manifest", std::string(600, 'm'))
                                .file("Lumaquintrel.app/Resources/notes.txt", "words")
                                .link("Lumaquintrel.app/bin/notes", "../Resources/notes.txt")
                                .bytes());
    ASSERT_EQ(unpacked.failure, std::nullopt);
    EXPECT_EQ(contentsOf(unpacked.bundle() / "bin" / "notes"), "words");
    // The release machine's manifest would make Uninstall refuse the updated bundle.
    EXPECT_FALSE(fs::exists(unpacked.bundle() / "install-manifest"));
    EXPECT_EQ(fs::read_symlink(unpacked.bundle() / "bin" / "notes"), "../Resources/notes.txt");
    const auto permissions = [](const fs::path& path) {
        struct stat status {};
        ::stat(path.c_str(), &status);
        return status.st_mode & 0777;
    };
    EXPECT_EQ(permissions(unpacked.bundle() / "bin" / "lumaquintrel"), 0755U);
    EXPECT_EQ(permissions(unpacked.bundle() / "Resources" / "notes.txt"), 0644U);
}

TEST(ReleaseArchive, ReadsWhatTarWritesCompressedWithLongNames) {
    // Names beyond ustar's 100 bytes take GNU tar's extension; pax takes its own.
    const TemporaryFolder source;
    const std::string longName(150, 'n');
    source.write("Lumaquintrel.app/Resources/" + longName, "long");
    source.write("Lumaquintrel.app/bin/lumaquintrel", "program");
    for (const std::string format : {"gnu", "pax"}) {
        SCOPED_TRACE(format);
        const TemporaryFolder made;
        const auto command = "tar --format=" + format + " -czf " + (made / "release.tar.gz").string() + " -C " +
                             source.path().string() + " Lumaquintrel.app";
        ASSERT_EQ(std::system(command.c_str()), 0);
        fs::create_directory(made / "into");
        ASSERT_EQ(unpackReleaseArchive(made / "release.tar.gz", made / "into"), std::nullopt);
        EXPECT_EQ(contentsOf(made / "into" / "Lumaquintrel.app" / "Resources" / longName), "long");
    }
}

TEST(ReleaseArchive, RefusesWhatWouldLeaveTheBundleOrIsNoFile) {
    struct Case {
        const char* why;
        std::string archive;
        UpdaterErrorCode code;
    };
    const auto bundle = [] { return TarArchive().folder("Lumaquintrel.app/"); };
    const Case cases[] = {
        {"climbs out", bundle().file("../evil", "x").bytes(), UpdaterErrorCode::archivePathLeaves},
        {"climbs out from inside", bundle().file("Lumaquintrel.app/../evil", "x").bytes(),
         UpdaterErrorCode::archivePathLeaves},
        {"absolute", bundle().file("/tmp/evil", "x").bytes(), UpdaterErrorCode::archivePathLeaves},
        {"beside the bundle", bundle().file("evil", "x").bytes(), UpdaterErrorCode::archivePathLeaves},
        {"link climbs out", bundle().link("Lumaquintrel.app/evil", "../../evil").bytes(),
         UpdaterErrorCode::archivePathLeaves},
        {"link to an absolute path", bundle().link("Lumaquintrel.app/evil", "/etc").bytes(),
         UpdaterErrorCode::archivePathLeaves},
        {"link descends, then climbs", bundle().link("Lumaquintrel.app/evil", "bin/../..").bytes(),
         UpdaterErrorCode::archivePathLeaves},
        {"a link whose pax target holds a NUL",
         bundle().pax("linkpath", std::string("..\0", 3)).link("Lumaquintrel.app/up", "x").bytes(),
         UpdaterErrorCode::archivePathLeaves},
        {"a pax path that climbs out before a NUL",
         bundle().pax("path", std::string("../evil\0Lumaquintrel.app/x", 26)).file("x", "x").bytes(),
         UpdaterErrorCode::archivePathLeaves},
        {"a file through a link",
         bundle().link("Lumaquintrel.app/up", ".").file("Lumaquintrel.app/up/evil", "x").bytes(),
         UpdaterErrorCode::archivePathLeaves},
        {"a file over a link", bundle().link("Lumaquintrel.app/up", "bin").file("Lumaquintrel.app/up", "x").bytes(),
         UpdaterErrorCode::archivePathLeaves},
        {"device", bundle().entry("Lumaquintrel.app/null", '3').bytes(), UpdaterErrorCode::archiveEntryKind},
        {"FIFO", bundle().entry("Lumaquintrel.app/pipe", '6').bytes(), UpdaterErrorCode::archiveEntryKind},
        {"hard link", bundle().entry("Lumaquintrel.app/hard", '1', "/etc/passwd").bytes(),
         UpdaterErrorCode::archiveEntryKind},
        {"not tar", std::string(2048, 'x'), UpdaterErrorCode::archiveUnreadable},
        {"cut short", bundle().file("Lumaquintrel.app/big", std::string(4000, 'b')).bytes().substr(0, 1500),
         UpdaterErrorCode::archiveUnreadable},
    };
    for (const auto& [why, archive, code] : cases) {
        SCOPED_TRACE(why);
        const Unpacked unpacked(archive);
        EXPECT_EQ(unpacked.code(), static_cast<int>(code));
        EXPECT_THAT(unpacked.folder.names(), ElementsAre("archive.tar", "into"));
        EXPECT_FALSE(fs::exists("/tmp/evil"));
    }
}

TEST(ReleaseArchive, ANameThatANulCutsShortIsCheckedAsItIsWritten) {
    // The name checked is the one written: the part before the NUL, wherever the rest would have led.
    const Unpacked unpacked(TarArchive()
                                .folder("Lumaquintrel.app/")
                                .pax("path", std::string("Lumaquintrel.app/kept\0/../../evil", 33))
                                .file("x", "inside")
                                .bytes());
    ASSERT_EQ(unpacked.failure, std::nullopt);
    EXPECT_EQ(contentsOf(unpacked.bundle() / "kept"), "inside");
    EXPECT_THAT(unpacked.folder.names(), ElementsAre("archive.tar", "into"));
    EXPECT_FALSE(fs::exists(unpacked.folder / "evil"));
}

}  // namespace
}  // namespace lq
