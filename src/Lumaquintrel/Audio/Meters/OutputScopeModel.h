#pragma once

#include "AppState/Rules/Meters/MenuBarWaveRule.h"
#include "AppState/Rules/Meters/OutputPanel.h"
#include "AppState/Rules/Meters/OutputScope.h"
#include "Platform/Runtime/Signal.h"

#include <span>

namespace lq {

/// The recent output, for the output panel and the menu bar's wave. The controller writes it; those who draw it call
/// only `scope`'s `frame` and its const members. Times are `toSeconds(scheduler.uptime().time_since_epoch())`.
struct OutputScopeModel {
    OutputScope scope;
    OutputPanelIdle idleState;  ///< Its `dotStart` is when the idle dot starts.
    MenuBarWaveRule waveRule;
    bool waveShown = false;  ///< Something sounded within the wave's hold time.

    Signal<> idleChanged;
    Signal<> waveShownChanged;
    Signal<> onAppend;

    void append(std::span<const float> samples, double sampleRate, double now);
    /// Moves the idle dot and the wave's hold on, whether or not samples came.
    void advance(double now);
    /// Nobody feeds the scope any more, so nothing sounds.
    void rest(double now);
};

}  // namespace lq
