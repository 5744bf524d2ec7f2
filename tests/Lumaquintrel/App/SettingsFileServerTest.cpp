/*
 * Changes, blocks or replaces the settings file while the program runs, then makes an edit with
 * the shortcut and checks what reaches the disk. A replaced file must end up set aside with its
 * bytes intact, and the edit must be saved as soon as the disk allows it. Tests first let the
 * launch's own save pass where it could be mistaken for the edit's. Several end the program with
 * SIGKILL, so that a save at exit cannot hide one that was missing.
 */
#include "AppState/Equalizer/Files/EqualizerStateCodec.h"
#include "Lumaquintrel/App/ProgramTest.h"
#include "support/EqualizerFixtures.h"
#include "support/Server/PrivateDisplay.h"

#include <sys/mount.h>
#include <sys/stat.h>

#include <fstream>

namespace lq {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

/// The settings file as other programs and the disk treat it while the program runs; the shortcut makes the edits.
class ProgramSettingsFile : public ProgramTest {
protected:
    ProgramSettingsFile() {
        display.addTo(environment);
        // A launch notes the output's name as it is now, which it saves like any edit.
        EqualizerState state = stateAt1kHz(presetDB);
        // The outdated name gives the launch something to save, and its disappearance from the
        // file is what settle() waits for.
        state.deviceProfiles = {{PrivateSoundServer::speakers, "Old name", testID(1)}};
        storeState(state);
    }

    /// Until the launch has saved what it noted, so that the next save is the edit's.
    void settle(RunningProgram& program) {
        program.waitForLog("shortcut: registered");
        program.waitFor("the launch's save",
                        [&] { return storedState().deviceProfiles.at(0).deviceName != "Old name"; });
    }

    // The shortcut toggles, so this turns the equalizer off only while it is on. It returns when
    // the press is logged, which may be before the edit is saved.
    void turnOff(RunningProgram& program) {
        display.key("ctrl+alt+e");
        program.waitForLog("shortcut: pressed");
    }

    /// The contents of the files set aside beside the settings file.
    [[nodiscard]] std::vector<std::string> setAside() const {
        std::vector<std::string> contents;
        for (const auto& file : fs::directory_iterator(stateFile().parent_path())) {
            // A FIFO is named rather than read, since opening one that has no writer would block.
            if (file.path().filename().string().starts_with("state.json.rejected-"))
                contents.push_back(file.is_fifo() ? "a FIFO" : contentsOf(file));
        }
        return contents;
    }

    PrivateDisplay display{loop};
    OutputRecorder speakers{server};
    TonePlayer player{server, {}};
};

TEST_F(ProgramSettingsFile, AFileReplacedWhileItRunsIsKeptAsideBeforeTheNextEditIsSaved) {
    RunningProgram program = launch();
    settle(program);
    ASSERT_TRUE(hears(speakers, presetDB));
    const std::string restored = EqualizerStateCodec::encode(stateAt1kHz(3));
    // Written elsewhere first and then renamed into place, so the program can never find a
    // half-written file.
    fs::rename(home.write("backup.json", restored), stateFile());

    turnOff(program);
    EXPECT_TRUE(hears(speakers, 0));
    program.waitForLog("Another program changed them");
    EXPECT_FALSE(storedState().enabled);
    EXPECT_THAT(setAside(), ElementsAre(restored));
    // The program gets no chance to save on the way out. The status is 128 + 9 = 137.
    EXPECT_EQ(program.quit(SIGKILL), 128 + SIGKILL);

    RunningProgram next = launch();
    next.waitForLog("launch: finished");
    EXPECT_TRUE(hears(speakers, 0));
    EXPECT_EQ(next.quit(), 0);
}

/// A file system of its own for the settings' folder, which can be filled to the last byte. Only where mounts are
/// allowed.
class SmallDisk {
public:
    // The mount hides what the folder held, so the settings are read before it and written again
    // into the new file system. If the mount fails, the folder stays as it was.
    explicit SmallDisk(fs::path folder) : folder_(std::move(folder)) {
        const std::string before = contentsOf(folder_ / "state.json");
        isMounted_ = ::mount("tmpfs", folder_.c_str(), "tmpfs", 0, "size=256k,mode=0700") == 0;
        if (isMounted_)
            std::ofstream(folder_ / "state.json", std::ios::binary) << before;
    }
    // Detaching works even while a file in the folder is still open. The folder's earlier contents
    // then show again.
    ~SmallDisk() {
        if (isMounted_)
            ::umount2(folder_.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    [[nodiscard]] bool isMounted() const { return isMounted_; }

    void fill() {
        std::ofstream filler(folder_ / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        // Flushing after each block makes a full disk show at once instead of staying in the
        // stream's buffer. The 256 KiB hold at most 64 blocks of 4096 bytes.
        while (filler.write(block.data(), std::ssize(block)) && filler.flush()) {
        }
        // What the stream could not place a byte at a time.
        std::ofstream more(folder_ / "filler-bytes", std::ios::binary);
        while (more.put('x') && more.flush()) {
        }
    }
    void empty() {
        fs::remove(folder_ / "filler");
        fs::remove(folder_ / "filler-bytes");
    }

private:
    fs::path folder_;
    bool isMounted_ = false;
};

TEST_F(ProgramSettingsFile, AFileReplacedWhileTheDiskIsFullStaysInItsPlaceUntilTheEditIsSaved) {
    // Mounted before the launch, so that the program works in the small file system from the
    // start.
    SmallDisk disk(stateFile().parent_path());
    if (!disk.isMounted())
        GTEST_SKIP() << "no file system of its own can be mounted here";
    RunningProgram program = launch();
    settle(program);
    const std::string restored = EqualizerStateCodec::encode(stateAt1kHz(3));
    // The backup is written in the same folder, because a rename cannot cross file systems, and
    // before the disk is filled, while there is room for it.
    const fs::path backup = home.write(stateFile().parent_path() / "backup.json", restored);
    fs::rename(backup, stateFile());
    disk.fill();

    turnOff(program);
    program.waitForLog("notice: kind=settingsNotSaved");
    // As long as the edit cannot be saved, the replaced file must keep its name and contents.
    EXPECT_EQ(contentsOf(stateFile()), restored);
    EXPECT_THAT(setAside(), testing::IsEmpty());

    // Making room is all that happens here: the program has to try the save again without another
    // press.
    disk.empty();
    program.waitForLog("notice: kind=settingsChangedOutside");
    EXPECT_FALSE(storedState().enabled);
    EXPECT_THAT(setAside(), ElementsAre(restored));
    EXPECT_EQ(program.quit(SIGKILL), 128 + SIGKILL);
}

TEST_F(ProgramSettingsFile, AnEditThatCouldNotBeSavedIsSavedOnceItCanBeWithoutAnotherEdit) {
    RunningProgram program = launch();
    settle(program);
    fs::remove(stateFile());
    // A directory that is not empty cannot be replaced by renaming a file over it, so saving fails
    // until it is removed.
    fs::create_directories(stateFile() / "in the way");

    turnOff(program);
    program.waitForLog("notice: kind=settingsNotSaved");
    fs::remove_all(stateFile());
    program.waitForLog("notice: none");
    EXPECT_FALSE(storedState().enabled);
    EXPECT_EQ(program.quit(SIGKILL), 128 + SIGKILL);
    EXPECT_FALSE(storedState().enabled);
}

TEST_F(ProgramSettingsFile, APipeInItsPlaceIsSetAsideForRealAndTheEditsAreSaved) {
    fs::remove(stateFile());
    ASSERT_EQ(::mkfifo(stateFile().c_str(), 0600), 0);
    RunningProgram program = launch();
    program.waitForLog("notice: kind=settingsUnreadable");
    program.waitForLog("shortcut: registered");
    // The FIFO itself must have been moved aside, not some file made from it.
    EXPECT_THAT(setAside(), ElementsAre("a FIFO"));

    turnOff(program);
    // The file type is tested first, so the settings are read only once a regular file stands in
    // the FIFO's place.
    program.waitFor("the edit's save", [&] { return fs::is_regular_file(stateFile()) && !storedState().enabled; });
    EXPECT_THAT(program.log(), testing::Not(testing::HasSubstr("not being written to disk")));
    EXPECT_EQ(program.quit(), 0);
}

}  // namespace
}  // namespace lq
