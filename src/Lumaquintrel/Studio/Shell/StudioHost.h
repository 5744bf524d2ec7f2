#pragma once

#include "AppState/Rules/Shortcut/GlobalHotkeyConfiguration.h"
#include "Platform/Runtime/Signal.h"

#include <filesystem>
#include <optional>
#include <utility>

namespace lq {

/// What the Studio asks of the application around it, and what that tells it about the desktop. Main thread.
class StudioHost {
public:
    struct Accessibility {
        bool reducesMotion = false;
        bool differentiatesWithoutColor = false;

        bool operator==(const Accessibility&) const = default;
    };

    /// These are told from inside the window's events: the window must outlive the call.
    Signal<> quitRequested;
    Signal<> systemAudioSettingsRequested;
    Signal<std::filesystem::path> revealRequested;  ///< The file manager is to show this file.

    Signal<> accessibilityChanged;
    Signal<> shortcutChanged;

    [[nodiscard]] const Accessibility& accessibility() const { return accessibility_; }

    void setAccessibility(const Accessibility& settings) {
        if (std::exchange(accessibility_, settings) != settings)
            accessibilityChanged();
    }

    /// The global shortcut, while it is enabled and registered.
    [[nodiscard]] const std::optional<GlobalHotkeyConfiguration>& shortcut() const { return shortcut_; }

    void setShortcut(const std::optional<GlobalHotkeyConfiguration>& shortcut) {
        if (std::exchange(shortcut_, shortcut) != shortcut)
            shortcutChanged();
    }

private:
    std::optional<GlobalHotkeyConfiguration> shortcut_;
    Accessibility accessibility_;
};

}  // namespace lq
