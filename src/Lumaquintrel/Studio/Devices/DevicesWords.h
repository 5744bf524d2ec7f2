#pragma once

#include "AppState/Rules/Outputs/OutputList.h"
#include "Platform/Text/Calendar.h"

#include <string>
#include <string_view>

namespace lq {

/// The sentences of the Devices page, picked from the facts that the page holds.
namespace DevicesWords {

inline constexpr std::string_view switching = "Switching…";
inline constexpr std::string_view noOutputs = "No output devices found.";
inline constexpr std::string_view noInputs = "No input devices found.";
inline constexpr std::string_view tryAgain = "Try Again";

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

/// "3 hidden outputs", as read aloud; the header itself shows "3 hidden".
[[nodiscard]] std::string hiddenSpoken(int count);

/// What a screen reader offers on an output row.
[[nodiscard]] std::string rowHint(OutputList::State state);

}  // namespace DevicesWords

}  // namespace lq
