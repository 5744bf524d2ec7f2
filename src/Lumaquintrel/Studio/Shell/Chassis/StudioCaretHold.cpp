/*
 * Moves the held caret tick by tick: a level at or above it lifts it and restarts the hold, and a
 * lower one lets it sink once the hold has passed or the sound has stopped.
 */
#include "Lumaquintrel/Studio/Shell/Chassis/StudioCaretHold.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace lq {

void StudioCaretHold::update(Instant now, bool isSounding, double target) {
    if (!lastTick) {
        value = target;
        heldAt = lastTick = now;
        return;
    }
    const double step = std::min(toSeconds(now - *std::exchange(lastTick, now)), longestStep);
    if (!(step > 0))
        return;
    if (target >= value) {
        value = target;
        heldAt = now;
        return;
    }
    if (isSounding && heldAt && toSeconds(now - *heldAt) < holdSeconds)
        return;
    // Covers the same share of the gap for the same elapsed time, whatever the frame rate: the
    // longest step, 0.25 s, closes about 57 % of it.
    value += (target - value) * (1 - std::exp(-step / fallSeconds));
}

}  // namespace lq
