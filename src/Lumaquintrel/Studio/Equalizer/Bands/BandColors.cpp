/*
 * Picks a band's colours from its gain, selection and bypass; fill fades the colour that text
 * picks, so the two agree, while bar decides on its own.
 */
#include "Lumaquintrel/Studio/Equalizer/Bands/BandColors.h"

#include "Lumaquintrel/DivuduvoControls/Look/StudioPalette.h"

#include <cmath>

namespace lq::BandColors {
namespace {

/// Below this a gain shows as no change at all.
constexpr double visibleGainDB = 0.05;

bool isVisible(double gainDB) {
    return std::abs(gainDB) >= visibleGainDB;
}

}  // namespace

QColor text(double gainDB, bool isSelected, bool isBypassed) {
    // Comes before the bypass: a gain of 0.04 dB stays faint, or secondary when selected, even
    // while bypassed.
    if (!isVisible(gainDB))
        return isSelected ? StudioPalette::textSecondary : StudioPalette::textFaint;
    if (isBypassed)
        return StudioPalette::inactive;
    return gainDB >= 0 ? StudioPalette::accent : StudioPalette::cut;
}

QColor fill(double gainDB, bool isSelected, bool isBypassed) {
    if (!isVisible(gainDB))
        return StudioPalette::faded(StudioPalette::hairline, 0.5);
    return StudioPalette::faded(text(gainDB, isSelected, isBypassed), isSelected ? 0.14 : 0.08);
}

QColor bar(double gainDB, bool isBypassed) {
    if (isBypassed)
        return StudioPalette::inactive;
    // No threshold applies here, so −0.04 dB already takes the cut colour.
    return gainDB >= 0 ? StudioPalette::accent : StudioPalette::cut;
}

}  // namespace lq::BandColors
