/*
 * Finds the least scroll by holding the present top between two limits; the QML entry point first
 * turns positions and heights into spans.
 */
#include "Lumaquintrel/DivuduvoControls/Containers/VerticalReveal.h"

#include <algorithm>

namespace lq {

double verticalRevealTop(VerticalSpan visible, double documentHeight, VerticalSpan row) {
    const double showingBottom = std::max(visible.top, row.bottom - visible.height());
    // For a view from 100 to 300 and a row from 280 to 340, `showingBottom` is 340 - 200 = 140,
    // and so is the target. Applying the row's top last lets it win for a tall row.
    const double target = std::min(row.top, showingBottom);
    // The inner `max` keeps the upper limit at 0 for a document shorter than the view, as `clamp`
    // needs ordered limits.
    return std::clamp(target, 0.0, std::max(documentHeight - visible.height(), 0.0));
}

double StudioVerticalReveal::top(double contentY, double viewHeight, double contentHeight, double rowTop,
                                 double rowHeight) {
    return verticalRevealTop({contentY, contentY + viewHeight}, contentHeight, {rowTop, rowTop + rowHeight});
}

}  // namespace lq
