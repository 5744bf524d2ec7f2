#pragma once

#include "AppState/Rules/Appearance/DockIconChoice.h"

#include <QImage>

namespace lq {

/// The icon without its clear margin, 16 points square at `scale` pixels a point. Null when its artwork is missing.
[[nodiscard]] QImage dockIconPreviewImage(DockIconChoice choice, double scale);

}  // namespace lq
