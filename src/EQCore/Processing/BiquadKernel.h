#pragma once

#include "EQCore/PlanarBuffer.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace lq {

/// The equalizer's inner loop: up to ten second-order sections on one or two channels, in Direct Form I with 64-bit
/// state. New coefficients are reached by a glide, sample by sample, so that a change of curve never clicks.
///
/// One thread at a time. Everything `noexcept` is real-time safe.
class BiquadKernel {
public:
    static constexpr std::size_t maximumSectionCount = 10;
    static constexpr std::size_t maximumChannelCount = 2;

    /// `block` is a coefficient block (see `BiquadCoefficients`). `smoothing` is the share of its distance to the
    /// target that a coefficient keeps per sample; unless it lies strictly between 0 and 1, targets apply at once.
    /// Throws `GraphicEQError` (`setupAllocationFailed`) for counts that do not fit the kernel or the block.
    BiquadKernel(std::span<const double> block, std::size_t sectionCount, std::size_t channelCount, double smoothing);

    /// Starts a glide from wherever the coefficients are now. `block` is laid out like the first one; values beyond
    /// that are ignored.
    void setTargets(std::span<const double> block) noexcept;

    /// Both buffers have the kernel's channels and the same length. They may be the same memory.
    void process(ConstPlanarBuffer input, PlanarBuffer output) noexcept;

    /// Forgets the past signal and ends a glide at its target.
    void reset() noexcept;

    /// Frames left in the current glide.
    [[nodiscard]] std::uint64_t rampRemaining() const noexcept { return rampRemaining_; }
    /// The coefficient block in use.
    [[nodiscard]] std::vector<double> copyCoefficients() const;
    /// x1, x2, y1 and y2 of each section on each channel, in the order of a coefficient block.
    [[nodiscard]] std::vector<double> copyState() const;

private:
    /// One value per channel, side by side in a vector register: two channels cost as much as one, and each lane does
    /// exactly the arithmetic of a scalar loop. A single channel runs in both lanes.
    using Lanes = double __attribute__((vector_size(maximumChannelCount * sizeof(double))));

    struct Section {
        Lanes b0, b1, b2, a1, a2;
    };

    /// The last two samples at one point of the cascade.
    struct Delay {
        Lanes z1, z2;
    };

    void processPortably(ConstPlanarBuffer input, PlanarBuffer output) noexcept;
    void processWithAvx2(ConstPlanarBuffer input, PlanarBuffer output) noexcept;
    void run(ConstPlanarBuffer input, PlanarBuffer output) noexcept;
    template <bool isGliding>
    void filter(ConstPlanarBuffer input, PlanarBuffer output, std::size_t begin, std::size_t end) noexcept;
    void flushState() noexcept;

    /// Asked once here: the audio thread should not be the first to ask.
    bool hasAvx2_ = __builtin_cpu_supports("avx2");
    std::size_t sectionCount_;
    std::size_t channelCount_;
    double smoothing_;
    std::uint64_t rampLength_;
    std::uint64_t rampRemaining_ = 0;
    std::array<Section, maximumSectionCount> current_{};
    std::array<Section, maximumSectionCount> targets_{};
    /// A section's past outputs are the next one's past inputs, so section s reads entries s and s + 1.
    std::array<Delay, maximumSectionCount + 1> delays_{};
};

}  // namespace lq
