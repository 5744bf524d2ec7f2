/*
 * Compares the start of a callback with the end of the one before, and adds up gaps, mutes and
 * faults in the shared `counters_`.
 */
#include "CaptureCore/Render/CallbackTally.h"

#include <cmath>
#include <utility>

namespace lq {
namespace {

/// Sample times are rounded, so they may be off by a frame with nothing lost.
constexpr double sampleTimeTolerance = 1.0;

}  // namespace

CallbackTally::CallbackTally(std::shared_ptr<CaptureCounters> counters) : counters_(std::move(counters)) {}

void CallbackTally::noteCallback(std::optional<double> sampleTime) noexcept {
    ++counters_->callbacks;
    // After 512 frames from 1000 the next call should start at 1512: 1513 still passes, 1514 is a
    // dropout. Without both times and a length there is nothing to compare.
    if (sampleTime && previousSampleTime_ && previousFrameCount_ > 0) {
        const double expected = *previousSampleTime_ + static_cast<double>(previousFrameCount_);
        if (std::abs(*sampleTime - expected) > sampleTimeTolerance) {
            ++counters_->dropouts;
        }
    }
    previousSampleTime_ = sampleTime;
}

void CallbackTally::noteRenderFault() noexcept {
    ++counters_->renderFaults;
    if (counters_->renderFaultBell)
        counters_->renderFaultBell->ring();
}

void CallbackTally::noteGeometryMute() noexcept {
    ++counters_->dropouts;
    // The run starts over at 32, so an unbroken one of 64 mutes gives two render faults.
    if (++consecutiveGeometryMutes_ == geometryMutesPerRenderFault) {
        consecutiveGeometryMutes_ = 0;
        noteRenderFault();
    }
}

}  // namespace lq
