/*
 * Stands in for the desktop's hotkey service: it holds one hotkey at most, answers a registration
 * before returning, and passes on only presses of the held keys.
 */
#pragma once

#include "Platform/Desktop/HotkeyService.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace lq {

struct FakeHotkeyService : HotkeyService {
    static constexpr Hotkey standard{.letter = 'e', .control = true, .alt = true};

    bool isAvailable = true;
    std::vector<Hotkey> takenByOthers;
    std::optional<Hotkey> held;

    /// As the user does. Nothing comes of keys that are not held.
    void press(const Hotkey& keys) {
        if (held == keys)
            pressed();
    }

    void registerHotkey(const Hotkey& hotkey, Answer answer) override {
        // The old keys go first, so a refused registration leaves nothing held.
        held.reset();
        if (!isAvailable)
            return answer(HotkeyStatus::unavailable);
        if (std::ranges::count(takenByOthers, hotkey) > 0)
            return answer(HotkeyStatus::taken);
        // Held before answering, so a callback that presses the keys is heard.
        held = hotkey;
        answer(HotkeyStatus::registered);
    }

    void unregisterHotkey() override { held.reset(); }
};

}  // namespace lq
