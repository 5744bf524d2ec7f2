#pragma once

#include "AppState/Rules/Appearance/AnimationsLevel.h"
#include "AppState/Rules/Appearance/DockIconChoice.h"
#include "AppState/Rules/Shortcut/HotkeyModifiers.h"

#include <optional>
#include <string>
#include <string_view>

/// The words of the General settings, beyond those of the rules they show.
namespace lq::GeneralWords {

inline constexpr std::string_view loginTitle = "Launch at login";
inline constexpr std::string_view shortcutTitle = "Shortcut";
inline constexpr std::string_view dockIconTitle = "Dock icon";
inline constexpr std::string_view animationsTitle = "Animations";

/// The file manager draws the application with its own icon, whichever the task bar shows.
inline constexpr std::string_view dockIconCaption = "Finder always shows Black.";

inline constexpr std::string_view changeShortcutTitle = "Change Shortcut…";
inline constexpr std::string_view recorderPlaceholder = "Type the new shortcut";
inline constexpr std::string_view cancelTitle = "Cancel";

[[nodiscard]] constexpr std::string_view toggleShortcutTitle(bool isEnabled) {
    return isEnabled ? "Turn Off" : "Turn On";
}

/// What the recorder's field shows of the keys held down: "⌥ ⌘", or nothing when none is.
[[nodiscard]] std::string heldKeys(HotkeyModifiers held);

/// An entry of the Dock icon menu. Without its artwork there is no preview, so the text says why.
[[nodiscard]] std::string dockIconEntry(DockIconChoice choice, bool hasArtwork);

}  // namespace lq::GeneralWords

namespace lq {

/// The level to store when an entry of the Animations menu is chosen, or none. Choosing the ticked entry turns it
/// off, which changes nothing unless it is the stored level, shown as it is; `row` is the menu as it was opened.
[[nodiscard]] std::optional<AnimationsLevel> animationsLevelToStore(AnimationsLevel entry, const AnimationsRow& row,
                                                                    AnimationsLevel stored);

}  // namespace lq
