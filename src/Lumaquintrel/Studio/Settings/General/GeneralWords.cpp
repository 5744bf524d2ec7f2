/*
 * Builds the texts of the General settings that depend on a value, and decides what a pick in the
 * Animations menu stores.
 */
#include "Lumaquintrel/Studio/Settings/General/GeneralWords.h"

#include <fmt/format.h>

namespace lq {

std::string GeneralWords::heldKeys(HotkeyModifiers held) {
    return fmt::format("{}", fmt::join(symbols(held), " "));
}

std::string GeneralWords::dockIconEntry(DockIconChoice choice, bool hasArtwork) {
    return hasArtwork ? std::string{title(choice)} : fmt::format("{} (artwork missing)", title(choice));
}

std::optional<AnimationsLevel> animationsLevelToStore(AnimationsLevel entry, const AnimationsRow& row,
                                                      AnimationsLevel stored) {
    if (!row.isEnabled || row.unavailable.contains(entry))
        return std::nullopt;
    // With A stored but B shown, picking B stores nothing, while picking A stores A; with A both
    // stored and shown, picking A stores it again.
    if (entry != row.shown || entry == stored)
        return entry;
    return std::nullopt;
}

}  // namespace lq
