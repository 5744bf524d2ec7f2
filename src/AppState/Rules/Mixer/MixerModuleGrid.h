#pragma once

namespace lq {

/// How the mixer's modules and its side panel share the page. Lengths are in points.
struct MixerModuleGrid {
    static constexpr int minimumSlots = 15;            ///< The page lays out at least this many places.
    static constexpr double minimumModuleWidth = 156;  ///< Except on a page too narrow for four columns.
    static constexpr double maximumModuleHeight = 148;
    static constexpr double compactHeight = 140;
    static constexpr double wideWidth = 1140;  ///< From here on, the panel and the gaps are wider.

    int columns = 1;
    double moduleWidth = 0;
    double moduleHeight = 0;
    double gap = 0;
    double panelWidth = 0;
    double panelGap = 0;

    [[nodiscard]] static MixerModuleGrid fitting(int count, double width, double height);

    [[nodiscard]] double contentWidth() const { return (columns - 1) * gap + columns * moduleWidth; }
    [[nodiscard]] bool isCompact() const { return moduleHeight < compactHeight; }
    /// At least one.
    [[nodiscard]] int rows(int count) const;

    bool operator==(const MixerModuleGrid&) const = default;
};

}  // namespace lq
