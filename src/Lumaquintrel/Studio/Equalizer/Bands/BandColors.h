#pragma once

#include <QColor>

namespace lq::BandColors {

/// The colour of a band's gain pill and the base of its fill: mint for a boost, indigo for a cut, grey while the
/// equalizer is bypassed, and faint for a gain too small to show.
[[nodiscard]] QColor text(double gainDB, bool isSelected, bool isBypassed);
[[nodiscard]] QColor fill(double gainDB, bool isSelected, bool isBypassed);
/// The bar of a band's fader, from 0 dB to its knob: mint up, indigo down, grey while bypassed.
[[nodiscard]] QColor bar(double gainDB, bool isBypassed);

}  // namespace lq::BandColors
