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

std::string gzipped(const std::string& archive) {
    const TemporaryFolder folder;
    const fs::path file = folder.write("archive.tar", archive);
    EXPECT_EQ(std::system(("gzip -n " + file.string()).c_str()), 0);
    return contentsOf(folder / "archive.tar.gz");
}

TEST(ReleaseArchive, UnpacksFoldersFilesAndLinksThatStayInside) {
    const Unpacked unpacked(TarArchive()
                                .folder("Lumaquintrel.app/")
                                .folder("./Lumaquintrel.app/bin/")
                                .file("Lumaquintrel.app/bin/lumaquintrel", "program", 0755)
                                .file("Lumaquintrel.app/install-manifest", std::string(600, 'm'))
                                .file("Lumaquintrel.app/Resources/notes.txt", "words")
                                .link("Lumaquintrel.app/bin/notes", "../Resources/notes.txt")
                                // Not a name: an attribute's value may be any bytes.
                                .pax("SCHILY.xattr.user.note", std::string("a\0b", 3))
                                .file("Lumaquintrel.app/Resources/noted.txt", "noted")
                                .bytes());
    ASSERT_EQ(unpacked.failure, std::nullopt);
    EXPECT_EQ(contentsOf(unpacked.bundle() / "bin" / "notes"), "words");
    EXPECT_EQ(contentsOf(unpacked.bundle() / "Resources" / "noted.txt"), "noted");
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
        {"volume label", bundle().entry("Lumaquintrel.app/label", 'V').file("Lumaquintrel.app/x", "x").bytes(),
         UpdaterErrorCode::archiveEntryKind},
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

TEST(ReleaseArchive, ANameThatANulWouldCutShortIsRefusedWhereverItIsWritten) {
    // Written, each would be its part before the NUL, which is not the name that the archive gives.
    const auto nul = [](const char* before, const char* after) { return before + std::string(1, '\0') + after; };
    const auto bundle = [] { return TarArchive().folder("Lumaquintrel.app/"); };
    const std::pair<const char*, std::string> cases[] = {
        {"a pax path", bundle().pax("path", nul("Lumaquintrel.app/evil", "x")).file("x", "x").bytes()},
        {"a pax path whose rest climbs out",
         bundle().pax("path", nul("Lumaquintrel.app/kept", "/../../evil")).file("x", "x").bytes()},
        {"a pax link target", bundle().pax("linkpath", nul("bin", "/x")).link("Lumaquintrel.app/up", "bin").bytes()},
        {"a GNU long name", bundle().gnuLong('L', nul("Lumaquintrel.app/evil", "x")).file("x", "x").bytes()},
        {"a GNU long link", bundle().gnuLong('K', nul("bin", "/x")).link("Lumaquintrel.app/up", "bin").bytes()},
        {"the header's name", bundle().file(nul("Lumaquintrel.app/evil", "x"), "x").bytes()},
        {"the header's link target", bundle().link("Lumaquintrel.app/up", nul("bin", "x")).bytes()},
        {"compressed", gzipped(bundle().pax("path", nul("Lumaquintrel.app/evil", "x")).file("x", "x").bytes())},
    };
    for (const auto& [where, archive] : cases) {
        SCOPED_TRACE(where);
        const Unpacked unpacked(archive);
        EXPECT_EQ(unpacked.code(), static_cast<int>(UpdaterErrorCode::archivePathLeaves));
        EXPECT_FALSE(fs::exists(unpacked.bundle() / "evil"));
        EXPECT_FALSE(fs::exists(unpacked.bundle() / "kept"));
        EXPECT_FALSE(fs::exists(unpacked.bundle() / "up"));
        EXPECT_FALSE(fs::exists(unpacked.folder / "evil"));
    }
}

}  // namespace
}  // namespace lq
