/*
 * Measures the text in the 10.5 demi-bold studio font and rounds up, so 41.2 becomes 42 and
 * nothing is cut off.
 */
#include "Lumaquintrel/Studio/Shell/Chassis/ChassisLabelWidth.h"

#include "Lumaquintrel/DivuduvoControls/Look/StudioFont.h"

#include <QFontMetricsF>

#include <cmath>

namespace lq {

double chassisLabelWidth(const QString& text) {
    return std::ceil(QFontMetricsF{StudioFont::font(10.5, QFont::DemiBold)}.horizontalAdvance(text));
}

}  // namespace lq
