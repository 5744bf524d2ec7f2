/*
 * Appending to the scope and clearing it both end in advance, which works out the idle dot and the
 * wave's visibility from the scope and signals their changes.
 */
#include "Lumaquintrel/Audio/Meters/OutputScopeModel.h"

#include <utility>

namespace lq {

void OutputScopeModel::append(std::span<const float> samples, double sampleRate, double now) {
    scope.append(samples, sampleRate, now);
    advance(now);
    onAppend();
}

void OutputScopeModel::advance(double now) {
    const bool isSounding = scope.isSounding(now);
    if (idleState.update(isSounding, scope.idleSince(now), now))
        idleChanged();

    waveRule.update(isSounding, now);
    const bool isShowing = waveRule.isShowing(now);
    // The new value is stored before the signal, so observers already read it.
    if (std::exchange(waveShown, isShowing) != isShowing)
        waveShownChanged();
}

void OutputScopeModel::rest(double now) {
    scope.clear();
    waveRule = {};
    advance(now);
}

}  // namespace lq
