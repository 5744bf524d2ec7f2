/*
 * Copies a fixed number of gains between two threads under a sequence lock, whose generation tells
 * the reader whether a set is new.
 */
#include "CaptureCore/Render/GainSnapshot.h"

#include <algorithm>
#include <stdexcept>

namespace lq {

GainSnapshot::GainSnapshot(std::span<const float> gains) : count_(gains.size()) {
    // Must come before `publish`, which would copy past the end of `gains_` for a larger count.
    if (count_ == 0 || count_ > maximumBusCount) {
        throw std::invalid_argument{"a gain snapshot holds 1 to 16 gains"};
    }
    publish(gains);
}

bool GainSnapshot::publish(std::span<const float> gains) {
    if (gains.size() != count_) {
        return false;
    }
    lock_.write([&] { std::copy(gains.begin(), gains.end(), gains_.begin()); });
    return true;
}

bool GainSnapshot::readIfNewer(Reading& into) const noexcept {
    // Staged, so that a read that the lock turns down leaves `into` as it was. Gains past `count_`
    // come out as 0.
    std::array<float, maximumBusCount> staged{};
    const auto generation =
        lock_.readIfNewer(into.generation, [&] { std::copy_n(gains_.begin(), count_, staged.begin()); });
    if (generation) {
        into = {*generation, staged};
    }
    return generation.has_value();
}

}  // namespace lq
