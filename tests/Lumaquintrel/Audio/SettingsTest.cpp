/*
 * Runs the audio controller against a scheduler that the tests move on by hand, to check when
 * equalizer edits reach the state file and what the user is told when they can't. A test may first
 * put something at the file's path, then calls start(), edits through curve(), lets time pass, and
 * compares storedState(), the notice and the level heard at the speakers. Edits are written after
 * a pause, so a test that reads the file has to advance the clock, settle or quit first.
 */
#include "AppState/Equalizer/BuiltInPresets.h"
#include "Platform/Storage/FileError.h"
#include "support/AllocationCounter.h"
#include "support/Controller/ControllerTest.h"
#include "support/EqualizerFixtures.h"

#include <sys/stat.h>

namespace lq {
namespace {

using testing::HasSubstr;
using testing::Not;
using Kind = StudioNotice::Kind;
using ControllerSettings = ControllerTest;

TEST_F(ControllerSettings, EditsAreSavedHalfASecondAfterTheLast) {
    AudioController& audio = start();
    audio.curve().setPreamp(-3);
    scheduler.advance(400ms);
    audio.curve().setPreamp(-6);
    // The second edit starts the wait again: 899 ms have passed since the first but only 499 ms
    // since the last, so a delay counted from the first edit would have written the file by now.
    scheduler.advance(499ms);
    EXPECT_FALSE(std::filesystem::exists(stateFile()));

    scheduler.advance(1ms);
    EXPECT_EQ(storedState().draftPreset()->preampDb, -6);
}

TEST_F(ControllerSettings, TheSwitchTouchesNoPresetAndIsSavedAsAnEditIs) {
    std::vector<EqualizerPreset> presets;
    for (std::size_t number = 1; number <= 1000; ++number)
        presets.push_back(graphicPreset(number, fmt::format("Mine {}", number)));
    storeState(stateWith(presets));
    AudioController& audio = start();
    // Settling first keeps work left over from the start out of the allocation count below.
    settle();

    const AllocationCounter allocations;
    audio.curve().setEnabled(false);
    // A copy of the state would allocate for every preset.
    EXPECT_LT(allocations.count(), presets.size());
    scheduler.advance(499ms);
    EXPECT_TRUE(storedState().enabled);
    scheduler.advance(1ms);
    EXPECT_FALSE(storedState().enabled);
    EXPECT_EQ(storedState().presets.size(), audio.curve().presets().size());

    // A switch to what it is already leaves nothing to write.
    const auto written = std::filesystem::last_write_time(stateFile());
    audio.curve().setEnabled(false);
    // One second is twice the delay of a save, so a write set off by the repeated switch would
    // have happened by now.
    scheduler.advance(1s);
    EXPECT_EQ(std::filesystem::last_write_time(stateFile()), written);
}

TEST_F(ControllerSettings, QuittingGivesTheSoundBackAndTheNextRunSoundsTheSame) {
    const std::string id = addPreset("Mine", 6);
    start().curve().selectPreset(id);
    controller().curve().movePresets(id, 0);
    controller().meters().toggleOutputPanelView();
    // The test moves no time on between this edit and the shutdown, so the half second has not run
    // out by itself. The edit must still be on disk for the next run.
    controller().curve().setPreamp(-2);
    EXPECT_EQ(controller().status().shutdown(), std::nullopt);
    EXPECT_FALSE(system.hasTapsOrAggregates());
    // A controller that has been shut down does not take the sound again when asked to start.
    EXPECT_EQ(controller().status().start(), AudioStartResult::heldBack);
    quit();
    EXPECT_EQ(system.listenerCount(), 0);
    EXPECT_NEAR(heardDB(speakers), 0, toleranceDB);

    // The order and the panel's view are read before the new run starts its audio, so they must
    // not depend on start().
    EXPECT_EQ(controller().curve().presets().front().id, id);
    EXPECT_EQ(controller().meters().outputPanelView(), OutputPanelView::bars);
    start();
    // The preset's 6 dB and the preamp of -2 dB add up to 4 dB.
    EXPECT_NEAR(heardDB(speakers), 4, toleranceDB);
}

TEST_F(ControllerSettings, AnEditBeforeTheStartBelongsToTheDefaultOutput) {
    EqualizerState stored = BuiltInPresets::defaultState();
    stored.activePresetId = BuiltInPresets::recommendedPresetID;
    // The speakers have a profile of their own that names the flat preset, while another preset is
    // active. The early edit must land on the flat curve: 0 dB and a preamp of -6 give the -6 dB
    // heard.
    stored.saveDeviceProfile(BuiltInPresets::flatPresetID, {speakers.uid(), speakers.name(), {}});
    storeState(stored);

    controller().curve().setPreamp(-6);
    start();
    EXPECT_NEAR(heardDB(speakers), -6, toleranceDB);
}

TEST_F(ControllerSettings, ADamagedFileIsKeptAsideWithItsNotice) {
    home.write("state.json", "{ damaged");
    AudioController& audio = start();
    ASSERT_EQ(noticeKind(), Kind::settingsUnreadable);
    EXPECT_EQ(audio.status().notice()->action, StudioNotice::Action::showSavedSettings);

    // This edit has to make a new state file while the damaged text stays unchanged under its
    // other name.
    audio.curve().setPreamp(-6);
    settle();
    EXPECT_EQ(contentsOf(audio.status().quarantinedStateURL().value()), "{ damaged");
    EXPECT_EQ(storedState().draftPreset()->preampDb, -6);

    const auto report = scheduler.run(audio.status().runDiagnostics(1));
    EXPECT_EQ(audio.status().lastDiagnosticsStops()->at(CapturePathStop::engine).firstFailure,
              CaptureStage::settingsStore);
}

TEST_F(ControllerSettings, ANewerFileIsLeftUntouchedWhileChangesStillWork) {
    const std::string newer = R"({"schemaVersion":7})";
    home.write("state.json", newer);
    AudioController& audio = start();
    const std::string id = addPreset("Mine", 6);
    // The changes work in memory, and the level proves it, although none of them may reach the
    // disk.
    audio.curve().selectPreset(id);
    audio.curve().movePresets(id, 0);
    settle();
    EXPECT_NEAR(heardDB(speakers), 6, toleranceDB);
    EXPECT_EQ(noticeKind(), Kind::settingsUnreadable);
    EXPECT_THAT(noticeDetail(), HasSubstr("newer version"));

    quit();
    // Compared only after quitting, since that is the last moment at which a pending change could
    // be written over the newer file.
    EXPECT_EQ(contentsOf(stateFile()), newer);
    EXPECT_FALSE(preferences.contains("presetOrder.v1"));
}

TEST_F(ControllerSettings, AFailedWriteIsToldAndMadeUpForByTheNext) {
    AudioController& audio = start();
    // A directory with something in it at the file's own path makes the write fail, because no
    // file can be renamed over it or opened in its place.
    std::filesystem::create_directories(stateFile() / "in the way");
    audio.curve().setPreamp(-6);
    settle();
    EXPECT_EQ(noticeKind(), Kind::settingsNotSaved);
    EXPECT_THAT(noticeDetail(), testing::StartsWith("Your changes are not being written to disk. "));

    const EqualizerState before = audio.curve().state();
    // Saving a preset reports its failure to the caller at once, and the state must come out equal
    // to what it was, without a preset that exists only in memory.
    EXPECT_THROW(audio.curve().savePreset("Mine"), FileError);
    EXPECT_EQ(audio.curve().state(), before);

    std::filesystem::remove_all(stateFile());
    // No time has to pass here: the save writes at once, takes the edit of -6 that failed before
    // with it, and clears the notice.
    audio.curve().savePreset("Mine");
    EXPECT_EQ(noticeKind(), std::nullopt);
    EXPECT_EQ(storedState().savedPresets().at(0).preampDb, -6);
}

TEST_F(ControllerSettings, AFailedSaveIsTriedAgainByItselfUntilItSucceedsAndThenItsNoticeGoes) {
    AudioController& audio = start();
    std::filesystem::create_directories(stateFile() / "in the way");
    audio.curve().setPreamp(-6);
    settle();
    // No edit is made in this loop, so each try comes from the controller itself, and the notice
    // has to outlast every one that fails.
    for (int retry = 0; retry < 3; ++retry) {
        scheduler.advance(5s);
        ASSERT_EQ(noticeKind(), Kind::settingsNotSaved);
    }

    std::filesystem::remove_all(stateFile());
    scheduler.advance(5s);
    EXPECT_EQ(noticeKind(), std::nullopt);
    EXPECT_EQ(storedState().draftPreset()->preampDb, -6);
}

TEST_F(ControllerSettings, AFileReplacedWhileItRunsIsKeptAsideAndTheNoticeSaysWhere) {
    AudioController& audio = start();
    audio.curve().setPreamp(-3);
    settle();
    ASSERT_EQ(noticeKind(), std::nullopt);

    const std::string restored = R"({"schemaVersion":6,"from":"a backup"})";
    // Renaming swaps in a complete other file in one step, so the controller finds a stranger
    // where it left its own file.
    std::filesystem::rename(home.write("backup.json", restored), stateFile());
    audio.curve().setPreamp(-6);
    settle();

    // The edit made in the app wins the path, and the other program's file survives unchanged
    // beside it.
    EXPECT_EQ(storedState().draftPreset()->preampDb, -6);
    ASSERT_EQ(noticeKind(), Kind::settingsChangedOutside);
    EXPECT_EQ(audio.status().notice()->title(), "Saved settings changed by another app") << "the file was readable";
    EXPECT_EQ(audio.status().notice()->action, StudioNotice::Action::showSavedSettings);
    const std::filesystem::path kept = audio.status().quarantinedStateURL().value();
    EXPECT_EQ(contentsOf(kept), restored);
    EXPECT_THAT(noticeDetail(),
                testing::AllOf(HasSubstr("Another program changed them"), HasSubstr(kept.filename().string())));
}

TEST_F(ControllerSettings, TheNoticeSaysWhetherAnUnreadableFileWasMovedOrStaysInTheWay) {
    // A named pipe can be renamed but not read as a file: a plain open for reading would wait for
    // a writer, so a careless start would hang here.
    ASSERT_EQ(::mkfifo(stateFile().c_str(), 0600), 0);
    {
        AudioController& audio = start();
        EXPECT_THAT(noticeDetail(), HasSubstr("kept aside rather than overwritten"));
        EXPECT_TRUE(std::filesystem::is_fifo(audio.status().quarantinedStateURL().value()));
        audio.curve().setPreamp(-6);
        settle();
        EXPECT_EQ(noticeKind(), Kind::settingsUnreadable);
        EXPECT_EQ(storedState().draftPreset()->preampDb, -6);
        quit();
    }
    std::filesystem::remove(stateFile());
    // The second case is a filled directory, which stays where it is, so the notice must not say
    // that anything was moved.
    std::filesystem::create_directories(stateFile() / "in the way");
    start();
    EXPECT_EQ(noticeKind(), Kind::settingsUnreadable);
    EXPECT_THAT(noticeDetail(), testing::AllOf(HasSubstr("left where they are"), Not(HasSubstr("kept aside"))));
}

}  // namespace
}  // namespace lq
