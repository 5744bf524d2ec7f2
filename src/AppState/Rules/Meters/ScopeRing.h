#pragma once

#include "EQCore/Samples.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace lq {

/// The newest samples of a stream, addressed by their position in it.
class ScopeRing {
public:
    ScopeRing() = default;
    explicit ScopeRing(std::size_t length) : samples_(length) {}

    /// The positions held are `oldest()` up to, but without, `total()`.
    [[nodiscard]] std::int64_t total() const { return total_; }
    [[nodiscard]] std::int64_t oldest() const { return std::max<std::int64_t>(0, total_ - std::ssize(samples_)); }
    [[nodiscard]] float operator[](std::int64_t position) const { return samples_[indexOf(position)]; }

    /// The least and the greatest of the samples at positions `from` up to, but without, `to`, which must be held;
    /// `from` must come before `to`. Walks the ring's storage in at most two stretches, rather than working out where
    /// each position lies in it: a frame of the scope looks at every sample of its window.
    [[nodiscard]] std::pair<float, float> extremes(std::int64_t from, std::int64_t to) const {
        assert(from < to);
        const auto [first, second] = stretches(from, to);
        auto [low, high] = extremesOf(first);
        if (!second.empty()) {
            const auto [lowAfter, highAfter] = extremesOf(second);
            low = std::min(low, lowAfter);
            high = std::max(high, highAfter);
        }
        return {low, high};
    }

    /// The samples at positions `from` up to, but without, `to`, which must be held, as they lie in the ring's
    /// storage: the second stretch, empty unless they wrap round its end, follows the first.
    [[nodiscard]] std::pair<std::span<const float>, std::span<const float>> stretches(std::int64_t from,
                                                                                      std::int64_t to) const {
        assert(from <= to);
        if (from == to)
            return {};
        const std::size_t index = indexOf(from);
        const auto length = static_cast<std::size_t>(to - from);
        const std::size_t first = std::min(length, samples_.size() - index);
        return {std::span{samples_}.subspan(index, first), std::span{samples_}.first(length - first)};
    }

    /// The ring must have a length. The next place is kept, rather than worked out again for each of the tens of
    /// thousands of samples a second.
    void append(std::span<const float> samples) {
        total_ += std::ssize(samples);
        while (!samples.empty()) {
            const std::size_t stretch = std::min(samples.size(), samples_.size() - next_);
            std::copy_n(samples.begin(), stretch, samples_.begin() + static_cast<std::ptrdiff_t>(next_));
            samples = samples.subspan(stretch);
            next_ += stretch;
            if (next_ == samples_.size())
                next_ = 0;
        }
    }
    void clear() {
        total_ = 0;
        next_ = 0;
    }

private:
    [[nodiscard]] std::size_t indexOf(std::int64_t position) const {
        return static_cast<std::size_t>(position) % samples_.size();
    }

    std::vector<float> samples_;
    std::int64_t total_ = 0;
    /// Where the sample at `total_` goes.
    std::size_t next_ = 0;
};

}  // namespace lq
