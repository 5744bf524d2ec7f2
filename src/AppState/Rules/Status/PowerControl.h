#pragma once

#include "AppState/Rules/Status/StudioNotice.h"

#include <optional>
#include <string_view>
#include <variant>

namespace lq {

/// What the power button shows, and what a press on it does.
struct PowerControl {
    enum class Recovery { checkAgain, restartAudio };
    enum class Press { nothing, toggle, checkAgain, restartAudio };

    struct Stopped {
        std::optional<Recovery> recovery;
        bool operator==(const Stopped&) const = default;
    };

    /// The audio path runs.
    struct Live {
        bool isEnabled;
        bool operator==(const Live&) const = default;
    };

    /// The output plays without the equalizer.
    struct Paused {
        bool operator==(const Paused&) const = default;
    };

    /// The path is released and listens for sound.
    struct Waiting {
        bool operator==(const Waiting&) const = default;
    };

    /// Audio is held back: before the agreement and the first permission question, or while the path is set aside.
    struct SetAside {
        bool operator==(const SetAside&) const = default;
    };

    struct Facts {
        bool isEnabled = false;
        bool permissionRequired = false;
        bool watchdogStopped = false;
        bool isAwaitingFirstAsk = false;
        bool isAwaitingLicense = false;
        bool releaseIsIncomplete = false;
        bool isRunning = false;
        bool isWaitingForSound = false;
        std::optional<StudioNotice::Kind> noticeKind;
        std::optional<StudioNotice::Action> noticeAction;
    };

    std::variant<Stopped, Live, Paused, Waiting, SetAside> state;

    [[nodiscard]] static PowerControl from(const Facts& facts);

    /// The word under the button. It says "Limiting" only where `showsLimiting` asks for more than a colour.
    [[nodiscard]] std::string_view word(bool isLimiting = false, bool showsLimiting = true) const;
    [[nodiscard]] Press press() const;
    [[nodiscard]] bool isDormant() const { return !std::holds_alternative<Live>(state); }

    bool operator==(const PowerControl&) const = default;
};

}  // namespace lq
