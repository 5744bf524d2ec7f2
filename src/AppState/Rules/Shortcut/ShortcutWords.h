#pragma once

#include "AppState/Rules/Shortcut/HotkeyFailure.h"
#include "AppState/Rules/Shortcut/HotkeyRecording.h"

#include <optional>
#include <string>
#include <string_view>

/// What the settings page says about the global shortcut.
namespace lq::ShortcutWords {

inline constexpr std::string_view everywhereLine = "Works in every app, with the studio open or closed.";

struct Facts {
    bool isEnabled = false;
    bool isRegistered = false;
    std::optional<HotkeyFailure> failure;
    std::optional<HotkeyRecording> recording;  ///< Present while the user records a new shortcut.
};

struct Line {
    std::string text;
    bool isWarning = false;
    bool operator==(const Line&) const = default;
};

/// The line under the setting.
[[nodiscard]] Line statusLine(const Facts& facts);
/// The same, but a plain "On" or "Off" where there is nothing to explain.
[[nodiscard]] Line stateWord(const Facts& facts);

[[nodiscard]] std::string keysLabel(bool isEnabled, std::string_view shownKeys);

}  // namespace lq::ShortcutWords
