/*
 * Works out the size and place of the window by plain arithmetic, without state. Sizes follow one
 * aspect ratio in whole points, and a screen too small even for the smallest size gets a
 * scaled-down layout instead. `fittedSize` and `shortScreenFit` split those cases between them, so
 * their tests against `smallestSize` must agree.
 */
#include "AppState/Rules/Appearance/StudioWindowSizing.h"

#include <algorithm>
#include <cmath>

namespace lq::StudioWindowSizing {
namespace {

constexpr double smallestScale = 0.5;
/// Keeps a length that is whole but for rounding from being floored to the one below.
constexpr double roundingSlack = 0.001;

bool holds(Size area, Size size) {
    return area.width >= size.width && area.height >= size.height;
}

Size sizeForHeight(double height) {
    return {std::round(height * aspectRatio), height};
}

// The outer maximum wins, so a length larger than the area starts at the area's origin.
double keptInside(double origin, double length, double areaOrigin, double areaLength) {
    return std::max(areaOrigin, std::min(origin, areaOrigin + areaLength - length));
}

}  // namespace

Size sizeForWidth(double width) {
    const double allowed = std::clamp(width, minimumContentSize.width, maximumContentSize.width);
    const double height = std::round(allowed / aspectRatio);
    // A width of 1020 gives a height of 712, below 720, so the result is 1031 by 720.
    if (height < smallestSize.height)
        return smallestSize;
    if (height > largestSize.height)
        return largestSize;
    return {allowed, height};
}

Size fittedSize(std::optional<Size> visible) {
    if (!visible || holds(*visible, defaultSize) || !holds(*visible, smallestSize))
        return defaultSize;
    Size size = sizeForHeight(std::floor(std::min(visible->width / aspectRatio, visible->height)));
    // Rounding can push the width past a fractional screen width: 1099.6 gives 1100 by 768, and
    // one step down leaves 1098 by 767.
    while (size.width > visible->width && size.height > smallestSize.height)
        size = sizeForHeight(size.height - 1);
    return size;
}

std::optional<ShortScreenFit> shortScreenFit(std::optional<Size> visible) {
    if (!visible || holds(*visible, smallestSize))
        return std::nullopt;
    const double shrink =
        std::max(smallestScale, std::min(visible->width / smallestSize.width, visible->height / smallestSize.height));
    const Size frame{std::floor(shrink * smallestSize.width + roundingSlack),
                     std::floor(shrink * smallestSize.height + roundingSlack)};
    // Taken from the floored height, so that the scaled layout fills the frame: an area of 1000 by
    // 650 gives a frame of 930 by 650 and a layout about 1030.15 wide.
    const double scale = frame.height / smallestSize.height;
    return ShortScreenFit{.frame = frame, .scale = scale, .layout = {frame.width / scale, smallestSize.height}};
}

Size clampedToMinimum(Size size) {
    return {std::max(size.width, smallestSize.width), std::max(size.height, smallestSize.height)};
}

Rect placedFrame(Size size, Rect current, std::optional<Rect> visible) {
    // The top edge stays put: when the height goes from 834 to 720, y rises by 114.
    Rect frame{current.x, current.y + current.height - size.height, size.width, size.height};
    if (visible) {
        frame.x = keptInside(frame.x, frame.width, visible->x, visible->width);
        frame.y = keptInside(frame.y, frame.height, visible->y, visible->height);
    }
    return frame;
}

}  // namespace lq::StudioWindowSizing
