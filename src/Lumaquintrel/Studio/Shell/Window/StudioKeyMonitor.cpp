#include "Lumaquintrel/Studio/Shell/Window/StudioKeyMonitor.h"

#include "Lumaquintrel/Audio/Curve/SoundCurve.h"
#include "Lumaquintrel/Studio/Shell/Navigation/StudioNavigationModel.h"
#include "Lumaquintrel/Studio/Shell/StudioHost.h"
#include "Lumaquintrel/Studio/Shell/Window/StudioNativeWindow.h"

#include <QKeyEvent>

#include <limits>

namespace lq {
namespace {

struct ModifierKey {
    Qt::KeyboardModifier flag;
    HotkeyModifiers modifier;
};

constexpr std::array modifierKeys{
    ModifierKey{Qt::ControlModifier, HotkeyModifiers::command},
    ModifierKey{Qt::AltModifier, HotkeyModifiers::option},
    ModifierKey{Qt::MetaModifier, HotkeyModifiers::control},
    ModifierKey{Qt::ShiftModifier, HotkeyModifiers::shift},
};

/// `NoModifier` for any other key.
Qt::KeyboardModifier flagOfKey(int key) {
    switch (key) {
    case Qt::Key_Control: return Qt::ControlModifier;
    case Qt::Key_Alt: return Qt::AltModifier;
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R: return Qt::MetaModifier;
    case Qt::Key_Shift: return Qt::ShiftModifier;
    default: return Qt::NoModifier;
    }
}

/// The modifiers that are down once the event has happened. Platforms differ on whether a modifier's own event counts.
HotkeyModifiers heldAfter(const QKeyEvent& event) {
    Qt::KeyboardModifiers flags = event.modifiers();
    if (const auto own = flagOfKey(event.key()); own != Qt::NoModifier)
        flags.setFlag(own, event.type() == QEvent::KeyPress);

    HotkeyModifiers held = HotkeyModifiers::none;
    for (const auto& [flag, modifier] : modifierKeys) {
        if (flags.testFlag(flag))
            held = held | modifier;
    }
    return held;
}

std::uint16_t keyCodeOf(int key) {
    constexpr auto noLetter = std::numeric_limits<std::uint16_t>::max();
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return keyCode(static_cast<HotkeyKey>(key - Qt::Key_A));
    return key == Qt::Key_Escape ? HotkeyRecording::escapeKeyCode : noLetter;
}

}  // namespace

bool StudioKeyMonitor::consumeKey(const QKeyEvent& event) {
    const bool isTheirs = window_.hasSheet() || window_.isEditingText();
    if (!isTheirs && navigation_.shortcutRecording()) {
        record(event);
        return true;
    }
    if (event.type() != QEvent::KeyPress)
        return false;

    using enum HotkeyModifiers;
    const HotkeyModifiers held = heldAfter(event);
    // A desktop without a tray has no menu to quit from, so the window answers the key that quits, wherever the
    // keyboard is: no field or sheet has a use of its own for it.
    if (event.key() == Qt::Key_Q && held == command) {
        host_.quitRequested();
        return true;
    }
    if (isTheirs)
        return false;
    if (event.key() == Qt::Key_Z && (held == command || held == (command | shift))) {
        stepThroughHistory(held != command);
        return true;
    }
    if (event.key() == Qt::Key_Escape && held == none) {
        escape();
        return true;
    }
    return false;
}

void StudioKeyMonitor::record(const QKeyEvent& event) {
    HotkeyRecording recording = *navigation_.shortcutRecording();
    HotkeyRecording::Outcome outcome = HotkeyRecording::KeepListening{};
    if (flagOfKey(event.key()) != Qt::NoModifier)
        recording.held = heldAfter(event);
    else if (event.type() == QEvent::KeyPress)
        outcome = recording.handleKey(keyCodeOf(event.key()), heldAfter(event));

    if (const auto* proposal = std::get_if<HotkeyRecording::Propose>(&outcome))
        navigation_.endShortcutRecording(proposal->configuration);
    else if (std::holds_alternative<HotkeyRecording::Cancel>(outcome))
        navigation_.endShortcutRecording();
    else
        navigation_.setShortcutRecording(recording);
}

void StudioKeyMonitor::stepThroughHistory(bool isForward) {
    // Elsewhere the curve would change out of sight.
    const StudioPage page = navigation_.currentPage();
    if (page != StudioPage::equalizer && page != StudioPage::presets)
        return;
    if (isForward)
        curve_.redoCurveEdit();
    else
        curve_.undoCurveEdit();
}

void StudioKeyMonitor::escape() {
    if (navigation_.isConfirmingMixerReset()) {
        navigation_.setConfirmingMixerReset(false);
        return;
    }
    navigation_.setSelectedBand(std::nullopt);
    window_.clearFirstResponder();
}

}  // namespace lq
