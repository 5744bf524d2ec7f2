/*
 * Carries a gain through typing. `begin` writes the value as text and keeps a second copy of it,
 * and comparing the two later tells whether the user typed anything. `follow` moves the edit on to
 * a draft copy of its preset, `stepBy` serves the arrow keys, and `committed` gives the value to
 * set at the end, or none if the edit no longer applies.
 */
#include "Lumaquintrel/Studio/Shell/Shared/GainFieldEdit.h"

#include "AppState/Equalizer/BuiltInPresets.h"
#include "EQCore/Curve/GainInput.h"

#include <fmt/format.h>

#include <cmath>

namespace lq {
namespace {

/// Halves away from zero. A product such as 120 × 0.1 misses the whole number it means by a hair; it is given it.
double onGrid(double value, double step) {
    // With a step of 0.5, -1.25 is -2.5 steps, which round to -3 and give -1.5.
    const double product = std::round(value / step) * step;
    const double whole = std::round(product);
    return std::abs(product - whole) < 1e-9 ? whole : product;
}

}  // namespace

std::string GainFieldEdit::editText(double value, double step) {
    const double shown = std::isfinite(value) ? onGrid(value, step) : 0;
    // Catches negative zero too: -0.2 on a step of 0.5 rounds to it, and it would be printed as
    // "-0".
    if (shown == 0)
        return "0";
    return std::round(shown) == shown ? fmt::format("{:.0f}", shown) : fmt::format("{:.1f}", shown);
}

GainFieldEdit GainFieldEdit::begin(double value, ClosedRange<double> range, double step, std::string presetID) {
    std::string text = editText(value, step);
    return {.range = range, .step = step, .presetID = std::move(presetID), .initialText = text, .text = text};
}

bool GainFieldEdit::belongsTo(const std::string& shownID, const std::optional<std::string>& draftSourceID) const {
    return presetID == shownID || BuiltInPresets::isDraftCopy(presetID, shownID, draftSourceID);
}

std::optional<double> GainFieldEdit::committed(const std::string& shownID,
                                               const std::optional<std::string>& draftSourceID) const {
    if (!belongsTo(shownID, draftSourceID) || text == initialText)
        return std::nullopt;
    const auto typed = GainInput::parse(text, range, step);
    // Both texts go through the same parser, so text that was retyped differently but reads as the
    // same gain sets nothing.
    if (!typed || GainInput::parse(initialText, range, step) == typed)
        return std::nullopt;
    return typed;
}

bool GainFieldEdit::follow(const std::string& shownID, const std::optional<std::string>& draftSourceID) {
    if (!belongsTo(shownID, draftSourceID))
        return false;
    presetID = shownID;
    return true;
}

double GainFieldEdit::stepBy(double delta, double value) {
    // An untouched field steps from `value` itself rather than from its rounded text, and text
    // that cannot be parsed falls back to `value` too.
    const double base = text == initialText ? value : GainInput::parse(text, range, step).value_or(value);
    const double stepped = onGrid(range.clamp(base + delta), step);
    // Both texts are replaced, so `committed` does not set this value a second time.
    initialText = text = editText(stepped, step);
    return stepped;
}

}  // namespace lq
