#pragma once

#include <QColor>
#include <QImage>

namespace lq {

/// How many standard deviations a blur reaches.
inline constexpr double blurReach = 3;

/// An Alpha8 mask under a Gaussian blur of `sigma` pixels. The cost grows with `sigma`: for a wide blur, draw the mask
/// small and enlarge the result.
[[nodiscard]] QImage blurred(const QImage& mask, double sigma);

/// `color` wherever an Alpha8 mask covers.
[[nodiscard]] QImage tinted(const QImage& mask, const QColor& color);

}  // namespace lq
