/*
 * Picks the one line that matters most about the shortcut. Both public lines share the same
 * explanations and differ only in what they say when there is nothing to explain.
 */
#include "AppState/Rules/Shortcut/ShortcutWords.h"

namespace lq::ShortcutWords {
namespace {

Line recordingLine(const HotkeyRecording& recording) {
    if (recording.hint == HotkeyRecording::Hint::needsLetter)
        return {.text = "Use a letter from A to Z.", .isWarning = true};
    if (recording.hint == HotkeyRecording::Hint::needsModifier)
        return {.text = "Hold ⌘, ⌥ or ⌃ with the letter.", .isWarning = true};
    return {.text = "Press the new keys together. Escape cancels."};
}

// The order is the priority: a recording in progress covers an old failure, and a failure covers
// the vaguer "Not registered". A shortcut that is switched off is not expected to be registered,
// so it gets the plain text.
Line explanationOr(std::string_view allIsWell, const Facts& facts) {
    if (facts.recording)
        return recordingLine(*facts.recording);
    if (facts.failure)
        return {.text = facts.failure->message(), .isWarning = true};
    if (facts.isEnabled && !facts.isRegistered)
        return {.text = "Not registered"};
    return {.text = std::string{allIsWell}};
}

}  // namespace

Line statusLine(const Facts& facts) {
    return explanationOr(everywhereLine, facts);
}

Line stateWord(const Facts& facts) {
    return explanationOr(facts.isEnabled ? "On" : "Off", facts);
}

std::string keysLabel(bool isEnabled, std::string_view shownKeys) {
    return std::string{isEnabled ? shownKeys : "Off"};
}

}  // namespace lq::ShortcutWords
