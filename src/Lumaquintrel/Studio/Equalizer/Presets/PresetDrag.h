#pragma once

namespace lq::PresetDrag {

/// How far a row moves before it takes the next one's place.
inline constexpr double step = 49;
inline constexpr double minimumDistance = 4;

/// Whole places for a distance, halves away from zero.
[[nodiscard]] int steps(double translation);

/// Where the dragged row of a section would land.
[[nodiscard]] int target(int from, double translation, int count);

/// The vertical offset of the row at `position` while the one at `from` is dragged by `translation`. The dragged row
/// follows the pointer; those it passes step aside by one place.
[[nodiscard]] double offset(int position, int from, double translation, int count);

}  // namespace lq::PresetDrag
