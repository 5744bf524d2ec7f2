/*
 * Builds phrases for frequencies, gains and whole curves, and the percentage of a volume level.
 * The functions keep no state and lean on one another: a band's frequency is worded by
 * `spokenFrequency` both in its field's name and in a curve.
 */
#include "Lumaquintrel/Studio/Shell/Shared/StudioWords.h"

#include "AppState/Equalizer/Display/PresetSummary.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace lq {

std::string spokenFrequency(double hertz) {
    // 31.5 is the one fraction spelled out; without this case, `{:.0f}` would turn it into "32
    // hertz".
    return hertz == 31.5 ? "31 point 5 hertz" : fmt::format("{:.0f} hertz", hertz);
}

std::string bandGainFieldName(double hertz) {
    return spokenFrequency(hertz) + " gain in decibels";
}

std::string bandGainFieldDescription(double gainDB) {
    return signedDecibelText(gainDB) + ". Type a value in decibels";
}

std::string preampFieldDescription(double gainDB) {
    return signedDecibelText(gainDB) + ". Activate to type a value in decibels";
}

std::string curveAccessibilityDescription(std::span<const float> gains, std::span<const double> frequencies) {
    // The loop indexes both spans with one counter, so spans of unequal length must not reach it.
    if (gains.size() != frequencies.size())
        return "Flat";
    std::vector<std::string> bands;
    for (std::size_t band = 0; band < gains.size(); ++band)
        bands.push_back(spokenFrequency(frequencies[band]) + ' ' + signedDecibelText(gains[band]));
    return fmt::format("{}", fmt::join(bands, ", "));
}

std::string spokenCurve(const PresetCurve& curve, std::span<const double> bandFrequencies) {
    if (curve.kind == PresetCurve::Kind::response)
        return "Parametric, " + PresetSummary::gainDescription(curve.gainsDb);
    return curveAccessibilityDescription(curve.gainsDb, bandFrequencies);
}

std::string volumePercentText(float level) {
    // The level is capped before scaling, so 1.7 gives "100%"; zero, negative and NaN levels all
    // fail `level > 0` and give "0%".
    return fmt::format("{}%", level > 0 ? std::lround(std::min(level, 1.0F) * 100) : 0);
}

}  // namespace lq
