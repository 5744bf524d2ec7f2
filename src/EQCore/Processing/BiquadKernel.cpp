/*
 * Filters one or two channels of float samples through a cascade of second-order sections,
 * computing in double. `setTargets` stores new coefficients and starts a countdown; `process`
 * picks an instruction set, and `run` splits the buffer into a gliding part, which moves
 * `current_` towards `targets_` after each use, and a steady part. Both parts share `delays_`, so
 * the signal history carries on across the split and from buffer to buffer. `flushState` tidies
 * that history once per buffer.
 */
#include "EQCore/Processing/BiquadKernel.h"

#include "EQCore/Curve/BiquadCoefficients.h"
#include "EQCore/GraphicEQError.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace lq {
namespace {

constexpr std::size_t valueCount = BiquadCoefficients::valueCount;

/// A glide lasts until the distance to the target has shrunk below what a double resolves.
std::uint64_t rampLengthFor(double smoothing) {
    constexpr double logOfFinalDistance = -36.841361487904734;  // ln(1e-16)
    constexpr double longestRamp = 1e12;
    // Written as a negation so that a NaN also ends up here and means no glide.
    if (!(smoothing > 0 && smoothing < 1)) {
        return 0;
    }
    // Solves smoothing^n = 1e-16 for n. A smoothing of 0.5 gives 36.84 / 0.693 = 53.15, so 54
    // frames.
    const double length = std::ceil(logOfFinalDistance / std::log(smoothing));
    return length < longestRamp ? static_cast<std::uint64_t>(length) : 0;
}

/// Ends a decay long before it reaches the denormals.
double flushed(double state) {
    constexpr double negligible = 1e-30;
    return std::abs(state) > negligible ? state : 0;
}

}  // namespace

BiquadKernel::BiquadKernel(std::span<const double> block, std::size_t sectionCount, std::size_t channelCount,
                           double smoothing)
    : sectionCount_(sectionCount), channelCount_(channelCount), smoothing_(smoothing),
      rampLength_(rampLengthFor(smoothing)) {
    // The counts are tested first, so the product stays small and cannot overflow. All of this
    // must precede `setTargets`, which indexes fixed arrays and slices `block` with no more than
    // an assert. Two sections on two channels need 2 * 2 * 5 = 20 values.
    if (sectionCount < 1 || sectionCount > maximumSectionCount || channelCount < 1 ||
        channelCount > maximumChannelCount || block.size() < sectionCount * channelCount * valueCount) {
        throw GraphicEQError(GraphicEQError::Code::setupAllocationFailed);
    }
    setTargets(block);
    // `setTargets` may have begun a glide from all-zero coefficients; this ends it, so the first
    // buffer already has the curve.
    reset();
}

void BiquadKernel::setTargets(std::span<const double> block) noexcept {
    const std::size_t rowLength = channelCount_ * valueCount;
    assert(block.size() >= sectionCount_ * rowLength);
    for (std::size_t section = 0; section < sectionCount_; ++section) {
        const auto row = block.subspan(section * rowLength, rowLength);
        const auto left = row.first<valueCount>();
        // With one channel the row is a single set of values, so `first` and `last` coincide and
        // both lanes get the same coefficients.
        const auto right = row.last<valueCount>();
        const auto lanes = [&](std::size_t index) { return Lanes{left[index], right[index]}; };
        targets_[section] = {lanes(0), lanes(1), lanes(2), lanes(3), lanes(4)};
    }
    // The count restarts in full even in mid-glide, since `current_` is then at a new distance
    // from the targets.
    rampRemaining_ = rampLength_;
    if (rampRemaining_ == 0) {
        current_ = targets_;
    }
}

void BiquadKernel::process(ConstPlanarBuffer input, PlanarBuffer output) noexcept {
    if (hasAvx2_) {
        processWithAvx2(input, output);
    } else {
        processPortably(input, output);
    }
}

void BiquadKernel::processPortably(ConstPlanarBuffer input, PlanarBuffer output) noexcept {
    run(input, output);
}

// The three-operand instructions spare the copies between the sections' registers. Each lane does the same arithmetic
// either way, so the sound is the same to the bit.
__attribute__((target("avx2"))) void BiquadKernel::processWithAvx2(ConstPlanarBuffer input,
                                                                   PlanarBuffer output) noexcept {
    run(input, output);
}

// Inlined, so that it is compiled for the processor that its caller is for.
__attribute__((always_inline)) inline void BiquadKernel::run(ConstPlanarBuffer input, PlanarBuffer output) noexcept {
    // With 54 frames left and buffers of 32, the first buffer glides throughout; the second glides
    // for 22 frames and runs steadily for 10.
    const auto glidingFrames = static_cast<std::size_t>(std::min<std::uint64_t>(rampRemaining_, output.frameCount));
    if (glidingFrames > 0) {
        filter<true>(input, output, 0, glidingFrames);
        rampRemaining_ -= glidingFrames;
        if (rampRemaining_ == 0) {
            // The glide only comes close to its target. The copy makes it exact before the steady
            // part reads `current_`.
            current_ = targets_;
        }
    }
    filter<false>(input, output, glidingFrames, output.frameCount);
    flushState();
}

template <bool isGliding>
// Inlined likewise.
__attribute__((always_inline)) inline void BiquadKernel::filter(ConstPlanarBuffer input, PlanarBuffer output,
                                                                std::size_t begin, std::size_t end) noexcept {
    const float* const leftInput = input.channels.front();
    const float* const rightInput = input.channels.back();
    float* const leftOutput = output.channels.front();
    float* const rightOutput = output.channels.back();
    const auto glide = [smoothing = smoothing_](Lanes& value, Lanes target) {
        // With a smoothing of 0.5, a value of 2 heading for 1 goes to 1.5, then 1.25.
        value = (value - target) * smoothing + target;
    };

    for (std::size_t frame = begin; frame < end; ++frame) {
        // Both channels are read before either output is written, which is what lets input and
        // output share memory.
        Lanes x{leftInput[frame], rightInput[frame]};
        Lanes x1 = delays_[0].z1;
        Lanes x2 = delays_[0].z2;
        delays_[0] = {x, x1};

        for (std::size_t section = 0; section < sectionCount_; ++section) {
            // Bound by reference, so the glide below writes back into `current_`. This frame's
            // output still uses the values from before that step.
            auto& [b0, b1, b2, a1, a2] = current_[section];
            Delay& past = delays_[section + 1];
            const Lanes y1 = past.z1;
            const Lanes y2 = past.z2;
            const Lanes y = b0 * x + (b1 * x1 - a1 * y1) + (b2 * x2 - a2 * y2);
            past = {y, y1};
            // This section's output and its two earlier outputs become the next section's inputs.
            // `y1` and `y2` were read before `past` was overwritten, so they are still the old
            // ones.
            x = y;
            x1 = y1;
            x2 = y2;

            // The stable sections form a convex set, so every section on the way from one to another is stable too.
            if constexpr (isGliding) {
                const Section& target = targets_[section];
                glide(b0, target.b0);
                glide(b1, target.b1);
                glide(b2, target.b2);
                glide(a1, target.a1);
                glide(a2, target.a2);
            }
        }
        leftOutput[frame] = static_cast<float>(x[0]);
        rightOutput[frame] = static_cast<float>(x[1]);
    }
}

void BiquadKernel::flushState() noexcept {
    for (std::size_t lane = 0; lane < maximumChannelCount; ++lane) {
        // After a NaN the whole channel starts afresh. Past inputs kept beside zeroed outputs would kick a bass filter
        // far beyond full scale.
        const bool isIntact = std::ranges::all_of(delays_, [lane](const Delay& delay) {
            // Judged per lane across the whole cascade, so a NaN or infinity on the left leaves
            // the right channel's history alone.
            return std::isfinite(delay.z1[lane]) && std::isfinite(delay.z2[lane]);
        });
        for (Delay& delay : delays_) {
            delay.z1[lane] = isIntact ? flushed(delay.z1[lane]) : 0;
            delay.z2[lane] = isIntact ? flushed(delay.z2[lane]) : 0;
        }
    }
}

void BiquadKernel::reset() noexcept {
    delays_ = {};
    current_ = targets_;
    // `current_` must equal the targets whenever this is 0, because the steady filter never looks
    // at `targets_`.
    rampRemaining_ = 0;
}

std::vector<double> BiquadKernel::copyCoefficients() const {
    std::vector<double> block;
    // During a glide these are the values in between, not the targets. For two stereo sections,
    // the second section's right channel starts at index 10 + 5 = 15.
    for (const auto& [b0, b1, b2, a1, a2] : std::span{current_}.first(sectionCount_)) {
        for (std::size_t lane = 0; lane < channelCount_; ++lane) {
            block.insert(block.end(), {b0[lane], b1[lane], b2[lane], a1[lane], a2[lane]});
        }
    }
    return block;
}

std::vector<double> BiquadKernel::copyState() const {
    std::vector<double> state;
    for (std::size_t section = 0; section < sectionCount_; ++section) {
        const Delay& x = delays_[section];
        // Neighbouring sections share an entry, so one section's y values appear again as the next
        // one's x values.
        const Delay& y = delays_[section + 1];
        for (std::size_t lane = 0; lane < channelCount_; ++lane) {
            state.insert(state.end(), {x.z1[lane], x.z2[lane], y.z1[lane], y.z2[lane]});
        }
    }
    return state;
}

}  // namespace lq
