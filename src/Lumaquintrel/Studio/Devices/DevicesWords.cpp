#include "Lumaquintrel/Studio/Devices/DevicesWords.h"

#include "AppState/Rules/TimeText.h"

#include <fmt/core.h>

namespace lq::DevicesWords {

using State = OutputList::State;

Status outputStatus(const OutputList::Row& row, const StatusFacts& facts) {
    switch (row.state) {
    case State::playing:
        if (facts.isOutsideAudioPath)
            return {"Not in the audio path", Tone::quiet};
        return {"Playing now", facts.isEqualizerUnheard ? Tone::playingUnheard : Tone::playing};
    case State::switching: return {std::string(switching), Tone::quiet};
    case State::connected: return {"Connected", Tone::quiet};
    case State::away: break;
    }
    if (!row.lastSeen)
        return {"Not connected", Tone::quiet};
    return {"Last seen " + LastSeenText::text(*row.lastSeen, facts.now, facts.calendar), Tone::quiet};
}

std::string joinedStatus(std::string_view status, std::string_view kindName) {
    return fmt::format("{} · {}", status, kindName);
}

std::string hiddenSpoken(int count) {
    return fmt::format("{} hidden {}", count, count == 1 ? "output" : "outputs");
}

std::string rowHint(OutputList::State state) {
    return state == State::connected ? "Selects this output. Double-click to switch to it." : "Selects this output.";
}

}  // namespace lq::DevicesWords
