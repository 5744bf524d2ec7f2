#pragma once

#include <algorithm>
#include <cstdint>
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

    /// The ring must have a length.
    void append(float sample) { samples_[indexOf(total_++)] = sample; }
    void clear() { total_ = 0; }

private:
    [[nodiscard]] std::size_t indexOf(std::int64_t position) const {
        return static_cast<std::size_t>(position) % samples_.size();
    }

    std::vector<float> samples_;
    std::int64_t total_ = 0;
};

}  // namespace lq
