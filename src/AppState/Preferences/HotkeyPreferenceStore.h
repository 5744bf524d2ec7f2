#pragma once

#include "AppState/Rules/Shortcut/GlobalHotkeyConfiguration.h"
#include "AppState/Rules/Shortcut/HotkeyFailure.h"
#include "Platform/Storage/Preferences.h"

#include <stdexcept>
#include <string_view>

namespace lq {

/// A shortcut without any modifier was to be saved.
class HotkeyPreferenceError : public std::runtime_error {
public:
    HotkeyPreferenceError() : std::runtime_error(HotkeyFailure{HotkeyFailure::ModifierRequired{}}.message()) {}
};

struct HotkeyPreferenceStore {
    static constexpr std::string_view key = "globalHotkey.v1";
    Preferences& defaults;

    /// The standard shortcut, where nothing usable is stored.
    [[nodiscard]] GlobalHotkeyConfiguration load() const;
    /// Answers whether it was stored. Throws `HotkeyPreferenceError`, and then changes nothing.
    // NOLINTNEXTLINE(modernize-use-nodiscard): a write that fails is kept and tried again with the next one
    bool save(const GlobalHotkeyConfiguration& configuration) const;
};

}  // namespace lq
