/*
 * Works out how far a vertical list must scroll to show a row whole, and applies that to a
 * Flickable through its QML properties.
 */
#include "Lumaquintrel/Studio/Equalizer/Shared/VerticalReveal.h"

#include <QVariant>

#include <algorithm>

namespace lq {

std::optional<double> verticalRevealTop(VerticalSpan visible, double documentHeight, VerticalSpan row) {
    if (visible.top <= row.top && row.bottom <= visible.bottom)
        return visible.top;
    if (row.bottom <= visible.top || row.top >= visible.bottom)
        return std::nullopt;
    // With 100 to 300 in view, a row at 280 to 340 gives 340 - 200 = 140. If the document is only
    // 320 high, the next line holds that to 120.
    const double target = row.top < visible.top ? row.top : row.bottom - visible.height();
    return std::min(std::max(target, 0.0), std::max(documentHeight - visible.height(), 0.0));
}

bool StudioVerticalReveal::revealRow(QObject* flickable, QRectF row) {
    if (!flickable)
        return false;
    const double top = flickable->property("contentY").toDouble();
    const double height = flickable->property("height").toDouble();
    const auto target = verticalRevealTop({top, top + height}, flickable->property("contentHeight").toDouble(),
                                          {row.top(), row.bottom()});
    if (!target)
        return false;
    if (*target != top)
        flickable->setProperty("contentY", *target);
    return true;
}

}  // namespace lq
