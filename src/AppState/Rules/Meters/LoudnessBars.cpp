/*
 * Sums samples into bars of a tenth of a second and lays them out as a scrolling row. Appending
 * keeps the newest completed bars, while drawing picks a read position in the ring, copies the
 * completed bars before it and sums the bar under it from the ring itself. Bar numbers and ring
 * positions both count from the last clear, so the ring and this row must be fed and cleared
 * together, or a number would point at the wrong samples.
 */
#include "AppState/Rules/Meters/LoudnessBars.h"

#include "AppState/Rules/Meters/OutputPanelGeometry.h"
#include "AppState/Rules/Meters/Silence.h"
#include "EQCore/Samples.h"

#include <algorithm>
#include <cmath>

namespace lq {
namespace {

constexpr double barSeconds = 0.1;
constexpr std::int64_t barsInRow = 36;
constexpr float rmsWeight = 1.1F;
constexpr float peakWeight = 0.4F;
constexpr float limiterMark = 0.8861352F;  // −1.05 dBFS, just under where the limiter engages

constexpr double longestSmoothedStep = 0.5;
constexpr double largestSmoothedDriftSeconds = 0.1;
constexpr double driftCorrectionSeconds = 1;

}  // namespace

void LoudnessBars::Sums::add(std::span<const float> samples) {
    peak = std::max(peak, peakOf(samples));
    // In order, one at a time: a bar must come out the same however its samples were split into blocks, as the one
    // that a frame shows while it fills and the one that it completes are.
    for (const float sample : samples)
        sumSquares += sample * sample;
    count += std::ssize(samples);
}

OutputScopeBar LoudnessBars::Sums::bar() const {
    // With nothing added the peak is still 0, so leaving here also keeps a count of 0 out of the
    // division.
    if (isSilent(peak))
        return {};
    const float rms = std::sqrt(sumSquares / static_cast<float>(count));
    // An rms of 0.5 with a peak of 0.7 gives 0.55 + 0.28 = 0.83 before shaping. A full-scale sine
    // comes to about 1.18 and is capped at 1.
    return {.height = shapedForDrawing(std::min(1.0F, rms * rmsWeight + peak * peakWeight)),
            .caughtByLimiter = peak >= limiterMark};
}

LoudnessBars::LoudnessBars(double rate)
    : rate_(rate), samplesPerBar_(std::max<std::int64_t>(1, static_cast<std::int64_t>(barSeconds * rate))) {
    bars_.reserve(barsInRow);
}

void LoudnessBars::append(std::span<const float> samples) {
    while (!samples.empty()) {
        const auto room = static_cast<std::size_t>(samplesPerBar_ - appending_.count);
        const std::size_t taken = std::min(room, samples.size());
        appending_.add(samples.first(taken));
        samples = samples.subspan(taken);
        if (appending_.count < samplesPerBar_)
            return;
        if (std::ssize(bars_) == barsInRow)
            bars_.erase(bars_.begin());
        bars_.push_back(appending_.bar());
        ++completedBars_;
        appending_ = {};
    }
}

void LoudnessBars::clear() {
    bars_.clear();
    completedBars_ = 0;
    appending_ = {};
    // `barHeadTime_` and `fillingStart_` may keep old values: the first counts only beside a head,
    // and empty sums fit any start.
    barHead_.reset();
    filling_ = {};
}

void LoudnessBars::draw(OutputScopeFrame& frame, const ScopeRing& ring, double target, double now) {
    const double head = moveHead(ring, target, now);
    const auto reach = static_cast<std::int64_t>(head);
    const std::int64_t newest = reach / samplesPerBar_;
    const std::int64_t newestStart = newest * samplesPerBar_;

    // The number of the oldest bar still kept: 100 completed with 36 kept gives 64. With `newest`
    // at 100 the loop copies 65 to 99, and the bar being filled makes 36.
    const std::int64_t firstStored = completedBars_ - std::ssize(bars_);
    frame.bars.reserve(barsInRow);
    for (std::int64_t index = std::max(newest - (barsInRow - 1), firstStored); index < newest; ++index)
        frame.bars.push_back(bars_[static_cast<std::size_t>(index - firstStored)]);
    frame.bars.push_back(partialBar(ring, std::max(newestStart, ring.oldest()), reach));

    // Rounding to single precision must not carry the shift up to a whole bar.
    constexpr auto pitch = static_cast<float>(OutputPanelGeometry::barPitch);
    const double progress = (head - static_cast<double>(newestStart)) / static_cast<double>(samplesPerBar_);
    frame.barShift = std::min(static_cast<float>(progress * pitch), std::nextafter(pitch, 0.0F));
    frame.newestBar = newest;
}

/// Answers a position that the ring holds, or its end.
double LoudnessBars::moveHead(const ScopeRing& ring, double target, double now) {
    const auto withinRing = [&](double position) {
        return std::clamp(position, static_cast<double>(ring.oldest()), static_cast<double>(ring.total()));
    };

    const double step = now - barHeadTime_;
    double head = withinRing(target);
    if (barHead_ && std::abs(step) <= longestSmoothedStep) {
        // A clock that steps back neither moves the head nor becomes the new reference time.
        if (step < 0)
            return withinRing(*barHead_);
        const double predicted = *barHead_ + rate_ * step;
        const double drift = head - predicted;
        // Only part of the drift is taken in: 1 − exp(−1/60), about 1.7 %, for a step of 1/60 s. A
        // larger drift leaves `head` at the target, but the row still never runs backwards.
        if (std::abs(drift) <= largestSmoothedDriftSeconds * rate_)
            head = predicted + drift * (1 - std::exp(-step / driftCorrectionSeconds));
        head = withinRing(std::max(head, *barHead_));
    }
    barHead_ = head;
    barHeadTime_ = now;
    return head;
}

OutputScopeBar LoudnessBars::partialBar(const ScopeRing& ring, std::int64_t start, std::int64_t end) {
    // Samples cannot be taken out of a sum, so it starts again for another bar, when the ring has
    // dropped this one's start, or when the head lies before what was counted.
    if (start != fillingStart_ || start + filling_.count > end) {
        filling_ = {};
        fillingStart_ = start;
    }
    const auto [first, second] = ring.stretches(start + filling_.count, end);
    filling_.add(first);
    filling_.add(second);
    return filling_.bar();
}

}  // namespace lq
