/*
 * Works out which animation level applies and how the settings row explains it. Reduce Motion
 * outranks Low Power Mode, and both outrank the choice.
 */
#include "AppState/Rules/Appearance/AnimationsLevel.h"

namespace lq {
namespace {

std::string_view sentenceFor(AnimationsLevel level) {
    switch (level) {
    case AnimationsLevel::all: return "The light and the wave move with your music.";
    case AnimationsLevel::fewer: return "The light holds still and the wave moves with your music.";
    case AnimationsLevel::none: return "The light holds still and the wave updates every 2 seconds.";
    }
    return {};
}

}  // namespace

std::string_view title(AnimationsLevel level) {
    switch (level) {
    case AnimationsLevel::all: return "All";
    case AnimationsLevel::fewer: return "Fewer";
    case AnimationsLevel::none: return "None";
    }
    return {};
}

AnimationsLevel effective(AnimationsLevel chosen, bool reduceMotion, bool lowPowerMode) {
    if (reduceMotion || chosen == AnimationsLevel::none)
        return AnimationsLevel::none;
    // A choice of none has already returned, so Low Power Mode can only lower all to fewer and
    // never raises none.
    return lowPowerMode ? AnimationsLevel::fewer : chosen;
}

AnimationsRow AnimationsRow::from(AnimationsLevel chosen, bool reduceMotion, bool lowPowerMode) {
    AnimationsRow row{.shown = effective(chosen, reduceMotion, lowPowerMode), .isEnabled = !reduceMotion};
    if (reduceMotion) {
        row.line = "None because Reduce Motion is on in macOS.";
        return row;
    }
    // Reduce Motion has returned above, so the two levels differ only when all was chosen in Low
    // Power Mode; that is why the other line can be fixed.
    row.line = row.shown == chosen ? sentenceFor(chosen) : "Fewer because Low Power Mode is on.";
    if (lowPowerMode)
        row.unavailable = {AnimationsLevel::all};
    return row;
}

}  // namespace lq
