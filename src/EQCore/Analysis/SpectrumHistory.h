#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace lq {

/// The newest transform's worth of samples from before and after the equalizer, kept in two rings.
class SpectrumHistory {
public:
    /// Throws `std::invalid_argument` unless `fftSize` is a power of two.
    explicit SpectrumHistory(std::size_t fftSize);

    /// Adds the first `count` pairs, or as many as there are; with `restart`, to an emptied history. A sample that is
    /// not finite is kept as 0.
    void append(std::span<const float> inputs, std::span<const float> outputs, std::size_t count, bool restart);
    void reset();

    [[nodiscard]] std::size_t fftSize() const { return inputStorage_.size(); }
    [[nodiscard]] std::size_t collectedCount() const { return collectedCount_; }
    [[nodiscard]] bool isFull() const { return collectedCount_ == fftSize(); }

    /// The rings as `SpectrumTransform` takes them. Once full, the oldest sample is at `writeIndex`.
    [[nodiscard]] std::span<const float> inputStorage() const { return inputStorage_; }
    [[nodiscard]] std::span<const float> outputStorage() const { return outputStorage_; }
    [[nodiscard]] std::size_t writeIndex() const { return writeIndex_; }

    /// The collected samples, oldest first.
    [[nodiscard]] std::vector<float> orderedInput() const { return ordered(inputStorage_); }
    [[nodiscard]] std::vector<float> orderedOutput() const { return ordered(outputStorage_); }

private:
    [[nodiscard]] std::size_t wrapped(std::size_t index) const { return index & (fftSize() - 1); }
    [[nodiscard]] std::vector<float> ordered(std::span<const float> storage) const;

    std::vector<float> inputStorage_;
    std::vector<float> outputStorage_;
    std::size_t writeIndex_ = 0;
    std::size_t collectedCount_ = 0;
};

}  // namespace lq
