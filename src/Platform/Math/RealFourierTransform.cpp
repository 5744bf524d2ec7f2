/*
 * Plans one kiss_fftr transform in the constructor and runs it on each call into a buffer that the
 * object owns, so a call overwrites the bins given out before.
 */
#include "Platform/Math/RealFourierTransform.h"

#include <kiss_fftr.h>

#include <bit>
#include <new>
#include <stdexcept>
#include <utility>

namespace lq {

// `forward` hands the library a cast pointer to the bins, so both complex types must be equally
// large.
static_assert(sizeof(kiss_fft_cpx) == sizeof(std::complex<float>));

RealFourierTransform::RealFourierTransform(std::size_t size) : size_(size) {
    if (size < 2 || !std::has_single_bit(size) || !std::in_range<int>(size)) {
        throw std::invalid_argument{"The size of a Fourier transform must be a power of two."};
    }
    constexpr int forwardDirection = 0;
    plan_.reset(kiss_fftr_alloc(static_cast<int>(size), forwardDirection, nullptr, nullptr));
    if (!plan_) {
        throw std::bad_alloc{};
    }
    // The upper bins of a real signal only mirror the lower ones as conjugates: size 8 gives 5
    // bins.
    bins_.resize(size / 2 + 1);
}

std::span<const std::complex<float>> RealFourierTransform::forward(std::span<const float> samples) {
    if (samples.size() != size_) {
        throw std::invalid_argument{"The number of samples differs from the size of the Fourier transform."};
    }
    kiss_fftr(plan_.get(), samples.data(), reinterpret_cast<kiss_fft_cpx*>(bins_.data()));
    return bins_;
}

void RealFourierTransform::FreePlan::operator()(kiss_fftr_state* plan) const {
    kiss_fftr_free(plan);
}

}  // namespace lq
