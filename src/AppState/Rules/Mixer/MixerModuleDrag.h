#pragma once

#include <algorithm>
#include <cmath>

namespace lq {

/// Turns the pointer's vertical movement over a mixer module into a level 0…1. Here y grows downwards.
class MixerModuleDrag {
public:
    static constexpr double fineFactor = 0.25;

    MixerModuleDrag(double level, double lastY) : level_(std::clamp(level, 0.0, 1.0)), lastY_(lastY) {}

    /// A movement over the whole `height` goes through the whole range, or a quarter of it when `isFine`.
    double update(double y, double height, bool isFine) {
        const double share = (y - lastY_) / std::max(height, 1.0);
        level_ = std::clamp(level_ - share * (isFine ? fineFactor : 1), 0.0, 1.0);
        lastY_ = y;
        return level_;
    }

    [[nodiscard]] double level() const { return level_; }
    [[nodiscard]] static int percent(double level) { return static_cast<int>(std::lround(level * 100)); }

    bool operator==(const MixerModuleDrag&) const = default;

private:
    double level_;
    double lastY_;
};

}  // namespace lq
