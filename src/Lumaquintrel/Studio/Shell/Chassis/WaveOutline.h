#pragma once

#include <QColor>

#include <span>

class QPainter;

namespace lq {

/// Paints the outline of the output panel's wave: the zigzag through every column, from the high value down to the
/// low one in even columns and back up in odd ones, `width` points thick with round joins. It is painted one device
/// pixel column at a time, as the span that the stroke covers there with its ends blended, which costs a small part of
/// what stroking the zigzag does, 60 times a second, and looks the same. Columns are one point wide and centred on
/// their half points; `y` maps a value to its height. Uses the painter's transform and clip, and leaves them as they
/// were.
void paintWaveOutline(QPainter& painter, std::span<const float> lows, std::span<const float> highs, double width,
                      double (*y)(float), QColor color);

/// Paints the area between the wave's middle, column by column, and the `baseline`, in the same way.
void paintWaveArea(QPainter& painter, std::span<const float> lows, std::span<const float> highs, double (*y)(float),
                   double baseline, QColor color);

}  // namespace lq
