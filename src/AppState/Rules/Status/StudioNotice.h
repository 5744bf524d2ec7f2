#pragma once

#include "Platform/Text/RawValue.h"

#include <optional>
#include <string>
#include <string_view>

namespace lq {

/// The one notice that the Studio and the status item show at a time.
struct StudioNotice {
    enum class Kind {
        audioStopped,
        audioFailure,
        parkedOutput,
        waitingForSound,
        recovering,
        settingsNotSaved,
        settingsUnreadable,
        settingsChangedOutside,
    };

    enum class Action { restartAudio, showSavedSettings, openSystemAudioSettings };

    /// Every text that could be shown now. An empty text is a candidate too.
    struct Sources {
        std::optional<std::string> audioStopped;
        std::optional<std::string> audioFailure;
        std::optional<std::string> curveNotApplied;
        std::optional<std::string> parkedOutput;
        std::optional<std::string> waitingForSound;
        std::optional<std::string> recovering;
        std::optional<std::string> settingsNotSaved;
        std::optional<std::string> settingsUnreadable;
        /// The file that another program put in the settings' place was set aside.
        std::optional<std::string> settingsChangedOutside;

        bool operator==(const Sources&) const = default;
    };

    struct Facts {
        bool canShowSavedSettings = false;  ///< A settings file that was set aside is known.
        bool isEqualizerOn = false;
        /// The pipeline neither runs nor rebuilds, no output is parked, and no permission is required.
        bool canRestartAudio = false;
    };

    Kind kind{};
    std::string detail;
    std::optional<Action> action;
    bool isPowerOff = false;  ///< A parked output while the equalizer is switched off.

    /// The most urgent of the candidates, if there is any.
    [[nodiscard]] static std::optional<StudioNotice> choose(const Sources& sources, const Facts& facts);
    /// The notice of that kind, with the action that the facts allow.
    [[nodiscard]] static StudioNotice make(Kind kind, std::string detail, const Facts& facts);

    [[nodiscard]] std::string_view title() const;

    bool operator==(const StudioNotice&) const = default;
};

constexpr auto rawValues(StudioNotice::Kind) {
    return std::array{"audioStopped", "audioFailure",     "parkedOutput",       "waitingForSound",
                      "recovering",   "settingsNotSaved", "settingsUnreadable", "settingsChangedOutside"};
}

constexpr auto rawValues(StudioNotice::Action) {
    return std::array{"restartAudio", "showSavedSettings", "openSystemAudioSettings"};
}

/// The equalizer does not shape the sound, although nothing is broken.
[[nodiscard]] bool isPaused(StudioNotice::Kind kind);
[[nodiscard]] bool isTrouble(StudioNotice::Kind kind);
/// As opposed to the settings file.
[[nodiscard]] bool isAboutAudio(StudioNotice::Kind kind);

/// The title of the notice's button.
[[nodiscard]] std::string_view title(StudioNotice::Action action);

}  // namespace lq
