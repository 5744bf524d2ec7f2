/*
 * Works out a row drag from plain numbers and keeps no state; `offset` builds on `target`, so the
 * gap shown is where the row would land.
 */
#include "Lumaquintrel/Studio/Equalizer/Presets/PresetDrag.h"

#include <algorithm>
#include <cmath>

namespace lq::PresetDrag {

int steps(double translation) {
    return static_cast<int>(std::round(translation / step));
}

int target(int from, double translation, int count) {
    return std::max(0, std::min(from + steps(translation), count - 1));
}

double offset(int position, int from, double translation, int count) {
    if (position == from)
        return translation;
    // Dragging row 1 of five by 100 gives `landing` 3, so rows 2 and 3 move up by 49.
    const int landing = target(from, translation, count);
    if (from < position && position <= landing)
        return -step;
    if (landing <= position && position < from)
        return step;
    return 0;
}

}  // namespace lq::PresetDrag
