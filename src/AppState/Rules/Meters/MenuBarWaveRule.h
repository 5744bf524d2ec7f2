#pragma once

#include "AppState/Rules/Appearance/AnimationsLevel.h"
#include "Platform/Text/RawValue.h"

#include <optional>
#include <string_view>

namespace lq {

enum class MenuBarWaveMode { off, on };

constexpr auto rawValues(MenuBarWaveMode) {
    return std::array{"off", "on"};
}

[[nodiscard]] constexpr std::string_view title(MenuBarWaveMode mode) {
    return mode == MenuBarWaveMode::on ? "On" : "Off";
}

/// Whether the wave beside the menu bar icon is shown. Times are seconds of uptime.
struct MenuBarWaveRule {
    /// It stays through a pause this long, so that it does not come and go between two songs.
    static constexpr double holdSeconds = 5;

    std::optional<double> lastSounding;

    [[nodiscard]] static constexpr bool permitsWave(AnimationsLevel effectiveLevel, MenuBarWaveMode mode) {
        return effectiveLevel == AnimationsLevel::all && mode == MenuBarWaveMode::on;
    }

    void update(bool isSounding, double now) {
        if (isSounding)
            lastSounding = now;
    }

    [[nodiscard]] bool isShowing(double now) const { return lastSounding && now - *lastSounding < holdSeconds; }
};

}  // namespace lq
