/*
 * Presents the global shortcut from three sources: the hotkey controller for the configuration and
 * its registration, the navigation for a running recording, and the audio side for the look of the
 * recorder. A recording exists exactly while the navigation holds one, so this row has no flag of
 * its own to keep in step.
 */
#include "Lumaquintrel/Studio/Settings/General/ShortcutPresenter.h"

#include "Lumaquintrel/Audio/AudioController.h"
#include "Lumaquintrel/Services/GlobalHotkeyController.h"
#include "Lumaquintrel/Studio/Settings/General/GeneralWords.h"
#include "Lumaquintrel/Studio/Shell/Navigation/StudioNavigationModel.h"

namespace lq {

void ShortcutPresenter::appear() {
    // All three are needed: the held keys change with the navigation, for example, without a word
    // from the hotkey controller.
    follow(services().globalHotkey.changed, navigation().changed, audio().statusChanged);
}

QString ShortcutPresenter::title() {
    return toQt(GeneralWords::shortcutTitle);
}

// The caption and its warning flag both come from this line, so the text and its emphasis follow
// one rule.
ShortcutWords::Line ShortcutPresenter::line() const {
    const GlobalHotkeyController& hotkey = services().globalHotkey;
    return ShortcutWords::statusLine({.isEnabled = hotkey.configuration().isEnabled,
                                      .isRegistered = hotkey.isRegistered(),
                                      .failure = hotkey.failure(),
                                      .recording = navigation().shortcutRecording()});
}

bool ShortcutPresenter::isEnabled() const {
    return services().globalHotkey.configuration().isEnabled;
}

QString ShortcutPresenter::keys() const {
    return toQt(services().globalHotkey.configuration().displayText());
}

QString ShortcutPresenter::changeTitle() {
    return toQt(GeneralWords::changeShortcutTitle);
}

QString ShortcutPresenter::toggleTitle() const {
    return toQt(GeneralWords::toggleShortcutTitle(isEnabled()));
}

bool ShortcutPresenter::isRecording() const {
    return navigation().shortcutRecording().has_value();
}

QString ShortcutPresenter::heldKeys() const {
    const auto& recording = navigation().shortcutRecording();
    // Without a recording the text is empty, just as when no modifier is held; `isHoldingKeys` is
    // then false and `fieldText` falls back to the placeholder.
    return recording ? toQt(GeneralWords::heldKeys(recording->held)) : QString{};
}

QString ShortcutPresenter::placeholder() {
    return toQt(GeneralWords::recorderPlaceholder);
}

QString ShortcutPresenter::cancelTitle() {
    return toQt(GeneralWords::cancelTitle);
}

bool ShortcutPresenter::isEqualizerInactive() const {
    // Either reason is enough: the equalizer is inactive, or its bypass is being auditioned.
    return soundStatus().isEqualizerInactive() || soundCurve().isAuditioningBypass();
}

// The check keeps a running recording, with the modifiers it holds, from being set anew by a
// second call.
void ShortcutPresenter::beginRecording() {
    // The window lets go of the shortcut as soon as a recording begins.
    if (!isRecording())
        navigation().setShortcutRecording({});
}

void ShortcutPresenter::cancelRecording() {
    navigation().endShortcutRecording();
}

void ShortcutPresenter::toggle() {
    // This is a copy: only the flag is flipped in it, and the whole configuration goes through
    // `apply` rather than being changed in place.
    GlobalHotkeyConfiguration wanted = services().globalHotkey.configuration();
    wanted.isEnabled = !wanted.isEnabled;
    services().globalHotkey.apply(wanted);
}

}  // namespace lq
