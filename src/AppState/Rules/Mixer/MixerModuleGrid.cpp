/*
 * Divides the page between a grid of modules and a side panel. The width fixes the measures and
 * the columns, the columns fix the rows, and the rows fix the module height; the panel takes the
 * width left over.
 */
#include "AppState/Rules/Mixer/MixerModuleGrid.h"

#include <algorithm>
#include <cmath>

namespace lq {
namespace {

struct Measures {
    double gap;
    double minimumPanelWidth;
    double panelGap;
};

constexpr Measures narrow{.gap = 10, .minimumPanelWidth = 256, .panelGap = 12};
constexpr Measures wide{.gap = 12, .minimumPanelWidth = 296, .panelGap = 16};
constexpr int minimumColumns = 4;
constexpr double minimumModuleHeight = 100;

/// The whole length that each of `count` items gets of `room`, with gaps between them.
double shareOf(double room, int count, double gap) {
    return std::floor((room - (count - 1) * gap) / count);
}

}  // namespace

MixerModuleGrid MixerModuleGrid::fitting(int count, double width, double height) {
    const Measures& measures = width >= wideWidth ? wide : narrow;
    const double available = std::max(0.0, width - measures.minimumPanelWidth - measures.panelGap);

    MixerModuleGrid grid{.gap = measures.gap, .panelGap = measures.panelGap};
    // One gap is added because n columns have n − 1 gaps: at width 1140, 828 is available, and 840
    // / 168 gives 5 columns.
    grid.columns = std::max(minimumColumns, static_cast<int>((available + grid.gap) / (minimumModuleWidth + grid.gap)));
    grid.moduleWidth = shareOf(available, grid.columns, grid.gap);
    // With many rows the minimum wins, and the grid can then be taller than `height`.
    grid.moduleHeight =
        std::clamp(shareOf(height, grid.rows(count), grid.gap), minimumModuleHeight, maximumModuleHeight);
    grid.panelWidth = std::max(measures.minimumPanelWidth, width - grid.panelGap - grid.contentWidth());
    return grid;
}

int MixerModuleGrid::rows(int count) const {
    return std::max(1, (count + columns - 1) / columns);
}

}  // namespace lq
