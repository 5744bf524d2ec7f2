/*
 * Keeps the newest input and output samples in two rings that share one write index and one count,
 * so that equal positions hold a pair, and unrolls either ring from its oldest sample on request.
 */
#include "EQCore/Analysis/SpectrumHistory.h"

#include "EQCore/Samples.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace lq {

SpectrumHistory::SpectrumHistory(std::size_t fftSize) {
    if (!std::has_single_bit(fftSize)) {
        throw std::invalid_argument{"The size of a spectrum history must be a power of two."};
    }
    inputStorage_.resize(fftSize);
    outputStorage_.resize(fftSize);
}

void SpectrumHistory::append(std::span<const float> inputs, std::span<const float> outputs, std::size_t count,
                             bool restart) {
    const std::size_t end = std::min({count, inputs.size(), outputs.size()});
    const std::size_t kept = std::min(end, fftSize());
    // More pairs than fit replace everything: at a size of 4096, 5000 pairs skip the first 904,
    // fill the ring and leave the write index back at 0.
    if (restart || kept < end) {
        reset();
    }
    for (std::size_t index = end - kept; index < end; ++index) {
        inputStorage_[writeIndex_] = finiteOrZero(inputs[index]);
        outputStorage_[writeIndex_] = finiteOrZero(outputs[index]);
        writeIndex_ = wrapped(writeIndex_ + 1);
    }
    collectedCount_ = std::min(collectedCount_ + kept, fftSize());
}

void SpectrumHistory::reset() {
    std::ranges::fill(inputStorage_, 0.0F);
    std::ranges::fill(outputStorage_, 0.0F);
    writeIndex_ = 0;
    collectedCount_ = 0;
}

std::vector<float> SpectrumHistory::ordered(std::span<const float> storage) const {
    std::vector<float> samples(collectedCount_);
    for (std::size_t index = 0; index < collectedCount_; ++index) {
        // The unsigned subtraction may pass below zero, and the mask brings it back: in a full
        // ring of 8 with the index at 3, 3 − 8 becomes 3, the oldest sample.
        samples[index] = storage[wrapped(writeIndex_ - collectedCount_ + index)];
    }
    return samples;
}

}  // namespace lq
