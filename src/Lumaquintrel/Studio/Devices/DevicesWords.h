#pragma once

#include "AppState/Rules/Outputs/OutputList.h"
#include "Platform/Text/Calendar.h"

#include <string>
#include <string_view>

/// The sentences of the Devices page, picked from the facts that the page holds.
namespace lq::DevicesWords {

inline constexpr std::string_view switching = "Switching…";
inline constexpr std::string_view noOutputs = "No output devices found.";
inline constexpr std::string_view noInputs = "No input devices found.";
inline constexpr std::string_view tryAgain = "Try Again";
/// Spoken as the fold header's value.
inline constexpr std::string_view foldShown = "Shown";
inline constexpr std::string_view foldFolded = "Folded";

/// How the status of an output is coloured.
enum class Tone { quiet, playing, playingUnheard };

struct Status {
    std::string text;
    Tone tone = Tone::quiet;

    bool operator==(const Status&) const = default;
};

/// What the page knows beside the row itself.
struct StatusFacts {
    /// The audio path is stopped, failing, parked, waiting or recovering, or the system does not let it listen.
    bool isOutsideAudioPath = false;
    /// The equalizer is off, paused, or being compared with the unequalized sound.
    bool isEqualizerUnheard = false;
    WallTime now;
    const Calendar& calendar;
};

/// "Playing now", "Connected", "Last seen Monday, 14:30", …
[[nodiscard]] Status outputStatus(const OutputList::Row& row, const StatusFacts& facts);

/// The status, a middle dot and the kind: "Connected · Bluetooth".
[[nodiscard]] std::string joinedStatus(std::string_view status, std::string_view kindName);

/// Beside the status, in a fainter colour: " · Bluetooth".
[[nodiscard]] std::string kindSuffix(std::string_view kindName);

/// An output row's help tag: its name over its status and kind.
[[nodiscard]] std::string rowHelp(std::string_view name, std::string_view joinedStatus);

/// The accessible names of an output row's preset menu and volume slider.
[[nodiscard]] std::string presetMenuName(std::string_view name);
[[nodiscard]] std::string volumeSliderName(std::string_view name);

// The input's and the sound effects' rows.
inline constexpr std::string_view inputTitle = "Input";
inline constexpr std::string_view inputHelp =
    "Where this Mac listens. Apps that use the microphone follow on their own.";
inline constexpr std::string_view inputPicker = "Input device";
inline constexpr std::string_view inputLevelName = "Input level";
inline constexpr std::string_view noInputLevel = "This input has no level macOS can set.";
inline constexpr std::string_view soundEffectsTitle = "Sound effects";
inline constexpr std::string_view soundEffectsHelp =
    "Where alerts and interface sounds play. Music and video are untouched.";
inline constexpr std::string_view soundEffectsPicker = "Sound effects output";
inline constexpr std::string_view alertVolumeName = "Alert volume";
inline constexpr std::string_view noAlertVolume = "These sound effects have no volume macOS can set.";

// An output's row and its menu.
inline constexpr std::string_view noOutputVolume = "This output has no volume macOS can set.";
inline constexpr std::string_view outputActions = "Output actions";
inline constexpr std::string_view switchToOutput = "Switch to This Output";
/// The submenu of the presets that an output can play.
inline constexpr std::string_view plays = "Plays";
inline constexpr std::string_view forgetOutput = "Forget This Output…";
inline constexpr std::string_view forgetQuestion = "Forget this output?";
inline constexpr std::string_view forget = "Forget";
/// A hidden output's button and menu item, which bring it back among the others.
inline constexpr std::string_view show = "Show";

/// Under the open fold of hidden outputs.
inline constexpr std::string_view foldNote = "Hidden outputs still play if macOS or an app picks them.";

/// "3 hidden outputs", as read aloud; the header itself shows `hiddenHeader`, "3 hidden".
[[nodiscard]] std::string hiddenSpoken(int count);
[[nodiscard]] std::string hiddenHeader(int count);

/// What a screen reader offers on an output row.
[[nodiscard]] std::string rowHint(OutputList::State state);

/// What a screen reader reads after the row's name: its status and kind, then its hint.
[[nodiscard]] std::string rowDescription(std::string_view joinedStatus, OutputList::State state);

/// The title of an output's Switch, which is only shown while it can switch or is switching.
[[nodiscard]] std::string_view switchTitle(OutputList::State state);

/// The menu's choice that moves an output into the fold of hidden ones, or out of it.
[[nodiscard]] std::string_view hideTitle(bool isHidden);

/// What a hidden output's row says aloud and in its help tag.
[[nodiscard]] std::string showSpoken(std::string_view name);
[[nodiscard]] std::string showHelp(std::string_view name);

}  // namespace lq::DevicesWords
