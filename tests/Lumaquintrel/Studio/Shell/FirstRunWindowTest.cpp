/*
 * Drives the Studio window through the license agreement, the welcome and the usage question,
 * checking what is shown, what is stored and what reaches the speakers. The stored preset cuts the
 * very tone that is playing, so about 0 dB heard means that the equalizer is not at work and about
 * cutDB means that it is. Tests set the stores first and launch afterwards, because the stored
 * agreement version and welcome mark decide which sheets come up. The usage tests start from a
 * user who is done with both, so that their question stands alone.
 */
#include "AppState/Equalizer/BuiltInPresets.h"
#include "AppState/Preferences/LaunchStores.h"
#include "AppState/Rules/Settings/SupportLinks.h"
#include "AppState/Rules/Welcome/LicenseAgreement.h"
#include "support/EqualizerFixtures.h"
#include "support/Studio/StudioTest.h"

#include <gmock/gmock.h>

namespace lq {
namespace {

// Holds a user whose active preset is audible in the level alone; each test sets up what that user
// has already agreed to.
class FirstRun : public StudioTest {
protected:
    /// A narrow cut of exactly this much at the tone's frequency.
    static constexpr float cutDB = -9;

    FirstRun() {
        host.setAccessibility({.reducesMotion = true});
        EqualizerPreset preset = BuiltInPresets::flat().copy(testID(1), "Cut");
        preset.mode = EqualizerPresetMode::parametric;
        // The tests expect the level to fall by cutDB within 0.1 dB, so nothing may make up for
        // the cut.
        preset.autoGainComp = false;
        preset.bands[0] = {EqualizerFilterType::peak, tone.frequency, cutDB, 4};
        EqualizerState state = stateWith({preset});
        state.activePresetId = preset.id;
        storeState(state);
        player.play(tone);
    }

    /// As the application does: the Studio opens where the first run has something to ask.
    void launch() {
        welcome().launch();
        openWithoutStarting();
    }

    // An item can exist while hidden, so being found is not enough: one of the two must also be
    // visible.
    [[nodiscard]] bool isSheetUp() const {
        const QQuickItem* agreement = find("licenseAgreementPage");
        const QQuickItem* greeting = find("welcomeSheet");
        return (agreement != nullptr && agreement->isVisible()) || (greeting != nullptr && greeting->isVisible());
    }

    // Counts the attempts to tap the system's sound. Zero shows that audio was not even started,
    // which a level of 0 dB alone would not prove.
    [[nodiscard]] int tapsMade() const { return system.callCount(AudioCall::createProcessTap); }
};

TEST_F(FirstRun, ANewUserAgreesContinuesAndHearsTheEqualizerForGood) {
    launch();
    ASSERT_TRUE(find("licenseAgreementPage"));
    EXPECT_TRUE(findText(QString::fromStdString(LicenseAgreement::document().title)));
    EXPECT_TRUE(findText(QString::fromStdString(LicenseAgreement::document().sections.back().title)
                             .prepend(QString::number(LicenseAgreement::document().sections.size()) + ". ")));
    screenshot("first-run-agreement");
    EXPECT_EQ(colorAt(at("agree", 0.1)), QColor(0x35, 0x79, 0xF6)) << "the agreement's own blue, not the Studio's mint";
    // The tone plays on for ten seconds, so a start that was merely delayed would show up here as
    // well.
    scheduler.advance(10s);
    EXPECT_EQ(tapsMade(), 0);
    EXPECT_NEAR(heardDB(speakers), 0, 0.1);

    click("agree");
    ASSERT_TRUE(find("welcomeSheet"));
    // Agreeing is only half of the way: the sound stays untouched until the welcome has been left
    // too.
    EXPECT_EQ(tapsMade(), 0);
    // It can be left only once it has been up for a moment.
    click("continueWelcome");
    // Neither the click at once nor Return after 2 seconds may close the sheet. After 3 more, 5 in
    // all, the lock is gone and the same click works.
    advance(2s);
    key(Qt::Key_Return);
    EXPECT_TRUE(find("welcomeSheet"));
    screenshot("first-run-welcome");
    advance(3s);
    EXPECT_FALSE(find("welcomeLock"));
    click("continueWelcome");

    EXPECT_FALSE(isSheetUp());
    EXPECT_FALSE(welcome().isWelcomePresented());
    settle();
    EXPECT_NEAR(heardDB(speakers), cutDB, 0.1);
    // New stores read the preferences afresh, so these two lines check what was saved and not what
    // the window remembers.
    EXPECT_EQ(LicenseAcceptanceStore{preferences}.load(), LicenseAgreement::currentVersion);
    EXPECT_TRUE(OnboardingPreferenceStore{preferences}.load());
}

TEST_F(FirstRun, DecliningQuitsWithNothingStored) {
    int quits = 0;
    // Connected before the launch, so that a request made too early would be counted as well.
    const Subscription quitting = welcome().quitRequested.connect([&] { ++quits; });
    launch();
    // Escape is no answer to the agreement: the sheet stays up until a button is used.
    key(Qt::Key_Escape);
    EXPECT_TRUE(isSheetUp());
    click("quitFromAgreement");
    EXPECT_EQ(quits, 1);
    // No version at all is stored, as opposed to an older one, which would count as an agreement
    // that has changed.
    EXPECT_EQ(LicenseAcceptanceStore{preferences}.load(), std::nullopt);
    EXPECT_EQ(tapsMade(), 0);
}

TEST_F(FirstRun, AChangedAgreementIsAskedForAgainAndThenTheSoundStarts) {
    // One version behind the current one is enough to be asked again. The welcome is marked as
    // done, so agreeing is the last step and the sound may start right after it.
    LicenseAcceptanceStore{preferences}.save(LicenseAgreement::currentVersion - 1);
    OnboardingPreferenceStore{preferences}.markCompleted();
    launch();
    EXPECT_TRUE(findText("The License Agreement has changed"));
    EXPECT_EQ(tapsMade(), 0);

    click("agree");
    EXPECT_FALSE(isSheetUp());
    settle();
    EXPECT_NEAR(heardDB(speakers), cutDB, 0.1);
}

TEST_F(FirstRun, TheAgreementCanBeReadAgainAndClosedWithDoneOrEscape) {
    open();
    QQuickItem& settings = layOver(R"(Item {
        id: settings
        property int dones: 0
        function read() { sheet.open() }
        LicenseSettingsSheet { id: sheet; onDone: settings.dones += 1 }
    })");
    // The same sheet is opened twice, closed first with the button and then with Escape, so it
    // must also be able to come back after closing.
    for (const bool byKey : {false, true}) {
        QMetaObject::invokeMethod(&settings, "read");
        settle();
        ASSERT_TRUE(find("licenseSettingsSheet"));
        EXPECT_TRUE(findText(QString::fromStdString(LicenseAgreement::document().title)));
        byKey ? key(Qt::Key_Escape) : click("licenseDone");
        EXPECT_FALSE(find("licenseSettingsSheet"));
    }
    // One for each way out: 1 after the button, 2 after Escape. A close that was reported twice
    // would make it more.
    EXPECT_EQ(settings.property("dones"), 2);
}

class UsageQuestion : public FirstRun {
protected:
    UsageQuestion() {
        LicenseAcceptanceStore{preferences}.save(LicenseAgreement::currentVersion);
        OnboardingPreferenceStore{preferences}.markCompleted();
        // The question is due for as long as no answer is recorded, so a test makes it due again
        // by clearing the answers.
        welcome().usageAskIsDue = [this] { return answers.empty(); };
        welcome().isStudioFreeForSheet = [this] { return studio().isFreeForSheet(); };
        open();
        welcome().showUsageAskIfDue();
        settle();
    }

    // Both members are ready before the constructor's body shows the question. The list is
    // declared first, so it is destroyed last and outlives the subscription that writes to it.
    std::vector<UsageAnswer> answers;
    const Subscription answering =
        welcome().onUsageAnswer.connect([this](UsageAnswer answer) { answers.push_back(answer); });
};

TEST_F(UsageQuestion, OneAnswerEndsItAndEscapeIsNo) {
    struct Case {
        const char* how;
        std::function<void(UsageQuestion&)> answer;
        UsageAnswer expected;
    };
    for (const Case& each : std::vector<Case>{
             {"yes", [](UsageQuestion& test) { test.click("usageYes"); }, UsageAnswer::yes},
             {"no", [](UsageQuestion& test) { test.click("usageNo"); }, UsageAnswer::no},
             {"escape", [](UsageQuestion& test) { test.key(Qt::Key_Escape); }, UsageAnswer::no},
         }) {
        SCOPED_TRACE(each.how);
        // In the first round the question is still up from the constructor; in the later ones it
        // comes back because this makes it due again.
        answers.clear();
        welcome().showUsageAskIfDue();
        settle();
        ASSERT_TRUE(find("usageAskSheet"));
        each.answer(*this);
        // Exactly one element, so an answer that was sent twice, say by the button and again by
        // the closing, fails.
        EXPECT_THAT(answers, testing::ElementsAre(each.expected));
        EXPECT_FALSE(find("usageAskSheet"));
        EXPECT_FALSE(welcome().isUsageAskUp());
        // Answered, it is not due again.
        welcome().showUsageAskIfDue();
        settle();
        EXPECT_FALSE(find("usageAskSheet"));
    }
}

// The question answers with the agreement's buttons, not the Studio's: its yes is the agreement's blue.
TEST_F(UsageQuestion, ItsYesIsTheBlueOfTheAgreementAndItsNoAQuietGrey) {
    const QColor agreementBlue{0x35, 0x79, 0xF6};
    EXPECT_EQ(colorAt(at("usageYes", 0.1)), agreementBlue);
    // White at 0.12 over the sheet.
    const QColor sheet{0x18, 0x18, 0x1A};
    const QColor no = colorAt(at("usageNo", 0.05));
    // Red: 24 + 0.12 * 231 = 51.72, so 51 or 52 passes. Blue: 26 + 0.12 * 229 = 53.48, so 53 or 54
    // passes. The tolerance of 1 leaves room for rounding.
    for (const auto& [shown, under] : {std::pair{no.red(), sheet.red()}, {no.blue(), sheet.blue()}})
        EXPECT_NEAR(shown, under + 0.12 * (255 - under), 1);
}

TEST_F(UsageQuestion, TheDetailsOpenAndCloseAndThePrivacyNoticeLeavesTheQuestionUp) {
    click("usageDetails");
    ASSERT_TRUE(find("usageDetailsPopover"));
    screenshot("usage-question");
    click("privacyNotice");
    EXPECT_THAT(openedLinks, testing::ElementsAre(std::string(SupportLinks::privacyURL)));
    // The button that opened the details closes them again, and neither this nor the link counts
    // as an answer.
    click("usageDetails");
    EXPECT_FALSE(find("usageDetailsPopover"));
    EXPECT_TRUE(find("usageAskSheet"));
    EXPECT_TRUE(answers.empty());
}

}  // namespace
}  // namespace lq
