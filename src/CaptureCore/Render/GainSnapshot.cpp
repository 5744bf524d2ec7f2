#include "CaptureCore/Render/GainSnapshot.h"

#include <stdexcept>

namespace lq {
namespace {

/// The reader gives up rather than spin: the next buffer brings another chance.
constexpr int maximumReadAttempts = 3;

}  // namespace

GainSnapshot::GainSnapshot(std::span<const float> gains) : count_(gains.size()) {
    if (count_ == 0 || count_ > maximumBusCount) {
        throw std::invalid_argument{"a gain snapshot holds 1 to 16 gains"};
    }
    publish(gains);
}

bool GainSnapshot::publish(std::span<const float> gains) {
    if (gains.size() != count_) {
        return false;
    }
    ++generation_;
    for (std::size_t bus = 0; bus < count_; ++bus) {
        gains_[bus] = gains[bus];
    }
    ++generation_;
    return true;
}

bool GainSnapshot::readIfNewer(Reading& into) const noexcept {
    for (int attempt = 0; attempt < maximumReadAttempts; ++attempt) {
        const std::uint64_t generation = generation_;
        if (generation == into.generation) {
            return false;
        }
        if (generation % 2 != 0) {
            continue;
        }
        Reading staged{.generation = generation};
        for (std::size_t bus = 0; bus < count_; ++bus) {
            staged.gains[bus] = gains_[bus];
        }
        if (generation_ == generation) {
            into = staged;
            return true;
        }
    }
    return false;
}

}  // namespace lq
