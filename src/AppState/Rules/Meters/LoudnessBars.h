#pragma once

#include "AppState/Rules/Meters/OutputScopeFrame.h"
#include "AppState/Rules/Meters/ScopeRing.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace lq {

/// The output scope's row of bars, one for every tenth of a second. It is fed the same samples as the scope's ring.
class LoudnessBars {
public:
    LoudnessBars() = default;
    explicit LoudnessBars(double rate);

    /// Allocates nothing.
    void append(std::span<const float> samples);
    void clear();

    [[nodiscard]] std::int64_t completedBars() const { return completedBars_; }

    /// Fills in the frame's `bars`, `barShift` and `newestBar`. The row is read near the sample position `target`, but
    /// moves with the clock, so that it scrolls evenly however unevenly the blocks arrive.
    void draw(OutputScopeFrame& frame, const ScopeRing& ring, double target, double now);

private:
    struct Sums {
        float peak = 0;
        float sumSquares = 0;
        std::int64_t count = 0;

        void add(std::span<const float> samples);
        [[nodiscard]] OutputScopeBar bar() const;
    };

    [[nodiscard]] double moveHead(const ScopeRing& ring, double target, double now);
    [[nodiscard]] OutputScopeBar partialBar(const ScopeRing& ring, std::int64_t start, std::int64_t end);

    double rate_ = 0;
    std::int64_t samplesPerBar_ = 1;
    std::vector<OutputScopeBar> bars_;  ///< The newest completed ones.
    std::int64_t completedBars_ = 0;
    Sums appending_;

    std::optional<double> barHead_;
    double barHeadTime_ = 0;
    Sums filling_;  ///< As far as the frame before has read, so that each frame adds only what is new.
    std::int64_t fillingStart_ = 0;
};

}  // namespace lq
