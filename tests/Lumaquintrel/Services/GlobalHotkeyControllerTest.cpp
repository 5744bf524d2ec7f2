/*
 * Checks how the global shortcut is registered, replaced and stored, with a fake hotkey service in
 * place of the desktop's and file preferences in a temporary folder. Building the controller
 * already tries to hold the configured shortcut, so a test that needs a failing start sets up the
 * fake before its first controller() call. A shortcut passed to apply is saved once the service
 * holds it; after a failure the earlier configuration stays.
 */
#include "Lumaquintrel/Services/GlobalHotkeyController.h"
#include "Platform/Storage/FilePreferences.h"
#include "support/Desktop/FakeHotkeyService.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace lq {
namespace {

class GlobalShortcut : public testing::Test {
protected:
    /// ⌃E, which is Super+E on this keyboard.
    static constexpr GlobalHotkeyConfiguration superE{.isEnabled = true, .key = HotkeyKey::e, .usesControl = true};

    [[nodiscard]] std::string failureText() { return controller().failure() ? controller().failure()->message() : ""; }

    /// Made on first use, with the service and the preferences as they are then.
    GlobalHotkeyController& controller() {
        if (!controller_)
            controller_.emplace(hotkeys, preferences);
        return *controller_;
    }

    TemporaryFolder home;
    FilePreferences preferences{home / "preferences.json"};
    FakeHotkeyService hotkeys;

private:
    // Declared last, so it is destroyed before the service and the preferences it was built from.
    std::optional<GlobalHotkeyController> controller_;
};

TEST_F(GlobalShortcut, TheStoredShortcutIsHeldFromTheStartAndItsPressesAreTold) {
    int presses = 0;
    const Subscription counting = controller().onPressed.connect([&] { ++presses; });
    EXPECT_TRUE(controller().isRegistered());
    EXPECT_EQ(hotkeys.held, FakeHotkeyService::standard);
    hotkeys.press(FakeHotkeyService::standard);
    EXPECT_EQ(presses, 1);
}

TEST_F(GlobalShortcut, ATakenShortcutAndAMissingServiceEachSayWhy) {
    hotkeys.takenByOthers = {FakeHotkeyService::standard};
    EXPECT_FALSE(controller().isRegistered());
    EXPECT_EQ(failureText(), "Another app uses ⌥⌘E. Choose another shortcut.");

    hotkeys.isAvailable = false;
    // This second failure replaces the message but leaves the standard configuration in place.
    controller().apply(superE);
    EXPECT_EQ(failureText(), "Global shortcut unavailable (-9874).");
    EXPECT_EQ(controller().configuration(), GlobalHotkeyConfiguration::standard());
}

TEST_F(GlobalShortcut, ANewShortcutIsKeptOnlyWhereItCanBeHeld) {
    // Made before ⌃E is marked as taken, so the standard shortcut is already held when the new one
    // is refused.
    controller();
    hotkeys.takenByOthers = {{.letter = 'e', .super = true}};
    controller().apply(superE);
    EXPECT_EQ(failureText(), "Another app uses ⌃E. Choose another shortcut.");
    EXPECT_EQ(hotkeys.held, FakeHotkeyService::standard);
    EXPECT_EQ(HotkeyPreferenceStore{preferences}.load(), GlobalHotkeyConfiguration::standard());

    GlobalHotkeyConfiguration bare = superE;
    // Control is the one modifier of superE, so a bare letter is left, which is refused while the
    // held shortcut survives.
    bare.usesControl = false;
    controller().apply(bare);
    EXPECT_EQ(failureText(), "Choose at least one modifier key.");
    EXPECT_EQ(hotkeys.held, FakeHotkeyService::standard);

    hotkeys.takenByOthers.clear();
    controller().apply(superE);
    EXPECT_EQ(failureText(), "");
    EXPECT_EQ(hotkeys.held, (Hotkey{.letter = 'e', .super = true}));
    EXPECT_EQ(HotkeyPreferenceStore{preferences}.load(), superE);
}

}  // namespace
}  // namespace lq
