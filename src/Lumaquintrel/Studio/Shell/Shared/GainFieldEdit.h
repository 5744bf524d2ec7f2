#pragma once

#include "EQCore/Curve/ClosedRange.h"

#include <optional>
#include <string>

namespace lq {

/// A gain being typed into a click-to-type field: the text as it was opened and as it is now, and the preset that
/// was being edited when typing began. Values are in dB.
struct GainFieldEdit {
    ClosedRange<double> range{-12, 12};
    double step = 0.5;
    std::string presetID;
    std::string initialText;
    std::string text;

    /// "3", "-1.5", "0": a gain on the grid, as it can be typed over and read back.
    [[nodiscard]] static std::string editText(double value, double step);

    [[nodiscard]] static GainFieldEdit begin(double value, ClosedRange<double> range, double step,
                                             std::string presetID);

    /// Whether the edit still applies while `shownID` is on show: it is the preset it began on, or its draft copy.
    [[nodiscard]] bool belongsTo(const std::string& shownID, const std::optional<std::string>& draftSourceID) const;

    /// The value to set when typing ends, if the typed text says another than the one it was opened with.
    [[nodiscard]] std::optional<double> committed(const std::string& shownID,
                                                  const std::optional<std::string>& draftSourceID) const;

    /// Whether the edit goes on now that `shownID` is on show: it is the preset it began on, or its draft copy, to
    /// which the edit then belongs.
    bool follow(const std::string& shownID, const std::optional<std::string>& draftSourceID);

    /// An arrow key while typing: the value to set at once, from the typed value or else `value`. The text then
    /// holds it, and counts as untyped.
    double stepBy(double delta, double value);
};

}  // namespace lq
