/*
 * Shapes two sets of samples into the small wave and, once the wave falls silent, plays one pluck
 * in its place. The frames share the shaper's state, the memory of a wave and the pluck's start,
 * so they must be asked for in order of time.
 */
#include "AppState/Rules/Meters/MenuBarWaveBand.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace lq {
namespace {

std::vector<float> asColumns(std::span<const float> samples) {
    std::vector<float> columns(MenuBarWaveCadence::columns);
    std::ranges::transform(samples.first(std::min(samples.size(), columns.size())), columns.begin(),
                           [](float sample) { return std::isfinite(sample) ? sample : 0.0F; });
    return columns;
}

}  // namespace

MenuBarWaveBandFrame MenuBarWaveBand::frame(std::span<const float> lows, std::span<const float> highs, double time) {
    WaveColumns wave = shaper_.shape({asColumns(lows), asColumns(highs)}, time);
    MenuBarWaveBandFrame frame{
        .lows = std::move(wave.lows), .highs = std::move(wave.highs), .loudness = shaper_.loudness()};

    if (!frame.lows.empty()) {
        hadWave_ = true;
        pluckStart_.reset();
    } else if (std::isfinite(time)) {
        // The exchange starts one pluck for each wave that ends. A time that is not finite skips
        // this branch, so the start waits for the next usable one.
        if (std::exchange(hadWave_, false))
            pluckStart_ = time;
        if (pluckStart_)
            frame.pluck = shaper_.pluck(std::max(time - *pluckStart_, 0.0), MenuBarWaveCadence::pluckScale);
        if (!frame.pluck)
            pluckStart_.reset();
    }
    return frame;
}

}  // namespace lq
