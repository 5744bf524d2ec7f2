/*
 * Checks a layout's sizes and gains first, then that no two buses share an input channel.
 */
#include "CaptureCore/Render/RenderLayout.h"

#include "CaptureCore/Render/GainSnapshot.h"

#include <algorithm>

namespace lq {

bool RenderLayout::isValid() const {
    if (capacityFrames < 1 || channelCapacity < 1 || channelCapacity > maximumChannelCount) {
        return false;
    }
    const std::size_t busCount = busChannelOffsets.size();
    if (busCount < 1 || busCount > maximumBusCount || busGains.size() != busCount ||
        !std::ranges::all_of(busGains, isValidGain)) {
        return false;
    }
    std::vector<int> offsets = busChannelOffsets;
    // Once sorted, only neighbours need comparing. For windows of 2, offsets 4, 0, 2 pass, while 0
    // and 1 overlap; equal offsets fail at any width.
    std::ranges::sort(offsets);
    const auto overlap = [this](int lower, int upper) { return upper - lower < channelCapacity; };
    return offsets.front() >= 0 && std::ranges::adjacent_find(offsets, overlap) == offsets.end();
}

}  // namespace lq
