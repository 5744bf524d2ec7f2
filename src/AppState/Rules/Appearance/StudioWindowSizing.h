#pragma once

#include <optional>

/// The size and place of the Studio window, which keeps one aspect ratio. Lengths are in points. `visible` is the
/// screen's free area, or nothing while the window is on no screen.
namespace lq::StudioWindowSizing {

struct Size {
    double width = 0;
    double height = 0;
    bool operator==(const Size&) const = default;
};

/// With y upwards: (`x`, `y`) is the bottom-left corner.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    bool operator==(const Rect&) const = default;
};

inline constexpr Size defaultSize{1194, 834};
inline constexpr double aspectRatio = defaultSize.width / defaultSize.height;

/// The limits that are set on the window.
inline constexpr Size minimumContentSize{1020, 720};
inline constexpr Size maximumContentSize{1440, 1000};

/// The sizes of the aspect ratio that reach those limits.
inline constexpr Size smallestSize{1031, 720};
inline constexpr Size largestSize{1432, 1000};

/// On a screen too small for the smallest size, the content is laid out at `layout` and shrunk to `frame`.
struct ShortScreenFit {
    Size frame;
    double scale = 1;
    Size layout;
    bool operator==(const ShortScreenFit&) const = default;
};

/// For a width that the user drags to.
[[nodiscard]] Size sizeForWidth(double width);

/// The size to open at: the default, or the largest that fits. Where `shortScreenFit` applies, the default.
[[nodiscard]] Size fittedSize(std::optional<Size> visible);

[[nodiscard]] std::optional<ShortScreenFit> shortScreenFit(std::optional<Size> visible);

[[nodiscard]] Size clampedToMinimum(Size size);

/// Keeps the top-left corner as far as the window then stays on the screen. One that is larger than the screen lines up
/// with its left and bottom edges.
[[nodiscard]] Rect placedFrame(Size size, Rect current, std::optional<Rect> visible);

}  // namespace lq::StudioWindowSizing
