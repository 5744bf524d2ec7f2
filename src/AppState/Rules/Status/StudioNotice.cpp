/*
 * Chooses the single notice to show from all texts that are candidates now, and attaches the
 * button that suits it. Selection walks a fixed priority table and stops at the first source that
 * is set; make then fills in the action and the power-off flag from the facts. The remaining
 * functions classify a kind or give its title, and depend on nothing but their arguments and the
 * notice itself.
 */
#include "AppState/Rules/Status/StudioNotice.h"

#include <utility>

namespace lq {
namespace {

using Action = StudioNotice::Action;
using Kind = StudioNotice::Kind;
using Sources = StudioNotice::Sources;

// Position is priority, highest first, and it differs from the order of the enum. Two sources
// share audioFailure at different ranks: with curveNotApplied and parkedOutput both set, the
// parked output wins, while curveNotApplied still beats recovering.
constexpr std::array candidatesByPriority{
    std::pair{&Sources::audioStopped, Kind::audioStopped},
    std::pair{&Sources::waitingForSound, Kind::waitingForSound},
    std::pair{&Sources::audioFailure, Kind::audioFailure},
    std::pair{&Sources::parkedOutput, Kind::parkedOutput},
    std::pair{&Sources::curveNotApplied, Kind::audioFailure},
    std::pair{&Sources::recovering, Kind::recovering},
    std::pair{&Sources::settingsNotSaved, Kind::settingsNotSaved},
    std::pair{&Sources::settingsUnreadable, Kind::settingsUnreadable},
    std::pair{&Sources::settingsChangedOutside, Kind::settingsChangedOutside},
};

std::optional<Action> actionFor(Kind kind, const StudioNotice::Facts& facts) {
    // A stopped path always offers the restart; a failure does so only when the facts allow it.
    if (kind == Kind::audioStopped || (kind == Kind::audioFailure && facts.canRestartAudio))
        return Action::restartAudio;
    if (kind == Kind::waitingForSound)
        return Action::openSystemAudioSettings;
    if ((kind == Kind::settingsUnreadable || kind == Kind::settingsChangedOutside) && facts.canShowSavedSettings)
        return Action::showSavedSettings;
    return std::nullopt;
}

}  // namespace

std::optional<StudioNotice> StudioNotice::choose(const Sources& sources, const Facts& facts) {
    for (const auto& [source, kind] : candidatesByPriority) {
        // Tests whether the source is set, not whether its text is empty, so an empty string still
        // wins over lower candidates.
        if (const std::optional<std::string>& detail = sources.*source)
            return make(kind, *detail, facts);
    }
    return std::nullopt;
}

StudioNotice StudioNotice::make(Kind kind, std::string detail, const Facts& facts) {
    // The flag is true only for a parked output with the equalizer off, and title relies on it to
    // say "Equalizer off" instead of "Equalizer paused".
    return {.kind = kind,
            .detail = std::move(detail),
            .action = actionFor(kind, facts),
            .isPowerOff = kind == Kind::parkedOutput && !facts.isEqualizerOn};
}

std::string_view StudioNotice::title() const {
    switch (kind) {
    case Kind::audioStopped: return "Audio stopped";
    case Kind::audioFailure: return "Equalizer unavailable";
    case Kind::parkedOutput: return isPowerOff ? "Equalizer off" : "Equalizer paused";
    case Kind::waitingForSound: return "Equalizer paused";
    case Kind::recovering: return "Audio interrupted";
    case Kind::settingsNotSaved: return "Settings not saved";
    case Kind::settingsUnreadable: return "Saved settings not readable";
    case Kind::settingsChangedOutside: return "Saved settings changed by another app";
    }
    return {};
}

bool isPaused(Kind kind) {
    return kind == Kind::parkedOutput || kind == Kind::waitingForSound;
}

bool isTrouble(Kind kind) {
    // The exact opposite of isPaused, so recovering and the three settings kinds count as trouble
    // too.
    return !isPaused(kind);
}

bool isAboutAudio(Kind kind) {
    // Defined by exclusion: a new kind counts as audio unless it is added here.
    return kind != Kind::settingsNotSaved && kind != Kind::settingsUnreadable && kind != Kind::settingsChangedOutside;
}

std::string_view title(Action action) {
    switch (action) {
    case Action::restartAudio: return "Restart Audio";
    case Action::showSavedSettings: return "Show Saved Settings";
    case Action::openSystemAudioSettings: return "Open System Audio Settings";
    }
    return {};
}

}  // namespace lq
