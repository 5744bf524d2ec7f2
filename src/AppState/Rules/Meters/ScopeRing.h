#pragma once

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
        std::size_t index = indexOf(from);
        float low = samples_[index];
        float high = low;
        auto left = static_cast<std::size_t>(to - from - 1);
        for (++index; left > 0; index = 0) {
            const std::size_t stretch = std::min(left, samples_.size() - index);
            for (const float sample : std::span{samples_}.subspan(index, stretch)) {
                low = std::min(low, sample);
                high = std::max(high, sample);
            }
            left -= stretch;
        }
        return {low, high};
    }

    /// The ring must have a length. The next place is kept, rather than worked out again for each of the tens of
    /// thousands of samples a second.
    void append(float sample) {
        samples_[next_] = sample;
        if (++next_ == samples_.size())
            next_ = 0;
        ++total_;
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
