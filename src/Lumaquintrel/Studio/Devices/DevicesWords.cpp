/*
 * Words an output's row for the Devices page, holding nothing between calls. The status text from
 * outputStatus goes through joinedStatus, and rowHelp and rowDescription take that joined text
 * ready-made instead of joining it themselves. Playing states alone depend on the audio path and
 * the equalizer; an output that is away depends on when it was last seen.
 */
#include "Lumaquintrel/Studio/Devices/DevicesWords.h"

#include "AppState/Rules/TimeText.h"

#include <fmt/core.h>

namespace lq::DevicesWords {

using State = OutputList::State;

Status outputStatus(const OutputList::Row& row, const StatusFacts& facts) {
    switch (row.state) {
    case State::playing:
        // Tested before the equalizer, so a row outside the audio path stays quiet even when
        // isEqualizerUnheard is set as well.
        if (facts.isOutsideAudioPath)
            return {"Not in the audio path", Tone::quiet};
        return {"Playing now", facts.isEqualizerUnheard ? Tone::playingUnheard : Tone::playing};
    case State::switching: return {std::string(switching), Tone::quiet};
    case State::connected: return {"Connected", Tone::quiet};
    // Leaves the switch for the last-seen wording below.
    case State::away: break;
    }
    // An output without a recorded time has nothing to word, and lastSeen must hold a value before
    // it is dereferenced.
    if (!row.lastSeen)
        return {"Not connected", Tone::quiet};
    return {"Last seen " + LastSeenText::text(*row.lastSeen, facts.now, facts.calendar), Tone::quiet};
}

std::string joinedStatus(std::string_view status, std::string_view kindName) {
    return fmt::format("{} · {}", status, kindName);
}

std::string kindSuffix(std::string_view kindName) {
    return fmt::format(" · {}", kindName);
}

std::string rowHelp(std::string_view name, std::string_view joinedStatus) {
    return fmt::format("{}\n{}", name, joinedStatus);
}

std::string presetMenuName(std::string_view name) {
    return fmt::format("Preset for {}", name);
}

std::string volumeSliderName(std::string_view name) {
    return fmt::format("Volume of {}", name);
}

std::string hiddenSpoken(int count) {
    // Only exactly 1 takes the singular: 1 gives "1 hidden output", 0 gives "0 hidden outputs".
    return fmt::format("{} hidden {}", count, count == 1 ? "output" : "outputs");
}

std::string hiddenHeader(int count) {
    return fmt::format("{} hidden", count);
}

std::string rowDescription(std::string_view joinedStatus, OutputList::State state) {
    return fmt::format("{}. {}", joinedStatus, rowHint(state));
}

std::string_view switchTitle(OutputList::State state) {
    // Both choices view constant text, so the returned view stays valid after the call.
    return state == State::switching ? switching : "Switch";
}

std::string_view hideTitle(bool isHidden) {
    return isHidden ? "Show in Lists" : "Hide from Lists";
}

std::string showSpoken(std::string_view name) {
    return fmt::format("Show {}", name);
}

std::string showHelp(std::string_view name) {
    return fmt::format("Show {} in the lists again", name);
}

std::string rowHint(OutputList::State state) {
    return state == State::connected ? "Selects this output. Double-click to switch to it." : "Selects this output.";
}

}  // namespace lq::DevicesWords
