#pragma once

#include "AppState/Rules/Meters/MenuBarWaveBand.h"
#include "AppState/Rules/Status/MenuBarMark.h"

#include <QImage>

namespace lq {

/// The status item's icon: the brand mark, dimmed when the equalizer is not at work and badged when something is
/// wrong. A tray gives an icon no room beside it, so the wave is drawn across the mark. Main thread.
[[nodiscard]] QImage statusIconImage(MenuBarMark mark, const MenuBarWaveBandFrame* wave = nullptr);

/// Its side in pixels: trays shrink it, and a sharp picture survives that better than a blurred enlargement.
inline constexpr int statusIconSide = 48;

}  // namespace lq
