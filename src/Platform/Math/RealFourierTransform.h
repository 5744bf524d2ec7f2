#pragma once

#include <complex>
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

struct kiss_fftr_state;

namespace lq {

/// The forward, unscaled discrete Fourier transform of a real signal of one size. One thread at a time.
class RealFourierTransform {
public:
    /// Throws `std::invalid_argument` unless `size` is a power of two, and at least 2.
    explicit RealFourierTransform(std::size_t size);

    /// Bins 0 to size / 2, valid until the next call. Allocates nothing. Throws `std::invalid_argument` for another
    /// number of samples than the size.
    [[nodiscard]] std::span<const std::complex<float>> forward(std::span<const float> samples);

private:
    struct FreePlan {
        void operator()(kiss_fftr_state* plan) const;
    };

    std::size_t size_;
    std::unique_ptr<kiss_fftr_state, FreePlan> plan_;
    std::vector<std::complex<float>> bins_;
};

}  // namespace lq
