/*
 * Keeps the recent samples in a ring and reads the panel's wave, bars and pluck from it. Each
 * block is cleaned, then given to the ring and the bars alike, and its last audible sample sets
 * the time at which the output counts as idle. Readers turn a time into a sample position by way
 * of the newest block's time. Taking a frame also changes state, since the shaper and the bars'
 * head carry over to the next one.
 */
#include "AppState/Rules/Meters/OutputScope.h"

#include "AppState/Rules/Meters/OutputPanelGeometry.h"
#include "AppState/Rules/Meters/Silence.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace lq {
namespace {

constexpr double highestRate = 1'536'000;
constexpr double ringSeconds = 0.25;
constexpr double longestGap = 0.2;
// Equals `waveWindow` + `waveDelay`: by then the wave's window has moved past the last audible
// sample, so the pluck does not begin while that sample is still in view.
constexpr double idleHoldSeconds = 0.084;

constexpr double waveWindow = 0.05;
constexpr double waveDelay = 0.034;
constexpr double barDelay = 0.06;

/// The whole position in `lowest`…`highest`, whatever a wild window has made of `position`.
std::int64_t positionWithin(double position, std::int64_t lowest, std::int64_t highest) {
    // `fmax` and `fmin` pass over a NaN, which therefore ends up as `lowest`. Both limits are
    // applied before the cast, because converting a double that is out of range to an integer is
    // undefined.
    const double atLeast = std::fmax(std::floor(position), static_cast<double>(lowest));
    return static_cast<std::int64_t>(std::fmin(atLeast, static_cast<double>(highest)));
}

}  // namespace

void OutputScope::append(std::span<const float> samples, double rate, double time) {
    if (!std::isfinite(time) || !(rate > 0 && rate <= highestRate))
        return;
    // Comes before the check for an empty block, so even a block without samples can change the
    // rate and drop the history.
    if (rate != rate_) {
        rate_ = rate;
        ring_ = ScopeRing{std::max<std::size_t>(1, static_cast<std::size_t>(std::ceil(ringSeconds * rate)))};
        bars_ = LoudnessBars{rate};
        clear();
    }
    if (samples.empty())
        return;
    if (isStale(time))
        clear();

    std::optional<std::int64_t> lastLoudEnd;
    // A block at a time, so that the ring and the bars take in each stretch of it whole.
    std::array<float, 256> block{};
    while (!samples.empty()) {
        const auto taken = std::span{block}.first(std::min(block.size(), samples.size()));
        std::ranges::transform(samples.first(taken.size()), taken.begin(), [](float given) {
            return std::isfinite(given) ? std::clamp(given, -1.0F, 1.0F) : 0.0F;
        });
        samples = samples.subspan(taken.size());
        ring_.append(taken);
        bars_.append(taken);
        const auto loud = std::ranges::find_if(taken.rbegin(), taken.rend(),
                                               [](float sample) { return !isSilent(std::abs(sample)); });
        // One past the last audible sample. If that is at index 99 of the first 256, the reverse
        // distance is 156 and the end is 256 − 156 = 100.
        if (loud != taken.rend())
            lastLoudEnd = ring_.total() - (loud - taken.rbegin());
    }
    // A silent block leaves the idle time as it was, so that the clock can pass it.
    if (lastLoudEnd)
        idleTime_ = time - static_cast<double>(ring_.total() - *lastLoudEnd) / rate + idleHoldSeconds;
    // A block stamped earlier than the one before must not turn the clock back.
    lastDataTime_ = std::max(time, lastDataTime_.value_or(time));
}

void OutputScope::clear() {
    ring_.clear();
    bars_.clear();
    shaper_ = {};
    lastDataTime_.reset();
    idleTime_.reset();
}

std::optional<OutputScopePlayhead> OutputScope::playhead(double time, double window, double delay) const {
    const bool isSane = std::isfinite(time) && std::isfinite(delay) && std::isfinite(window) && window > 0;
    if (!isSane || !lastDataTime_ || isStale(time))
        return std::nullopt;

    const auto newest = static_cast<double>(ring_.total());
    const auto oldest = static_cast<double>(ring_.oldest());
    // The newest sample has the last word: while the ring holds less than a window, the head stays
    // there and the window reaches back before the oldest sample.
    const double head = std::min(newest, std::max(positionAt(time, delay), oldest + window * rate_));
    return OutputScopePlayhead{head, newest, oldest, *lastDataTime_};
}

std::optional<WaveColumns> OutputScope::waveColumns(int count, double time, double window, double delay) const {
    const std::optional<OutputScopePlayhead> at = playhead(time, window, delay);
    if (count < 1 || !at)
        return std::nullopt;

    const double start = at->head - window * rate_;
    const double step = window * rate_ / count;
    WaveColumns columns;
    columns.lows.reserve(static_cast<std::size_t>(count));
    columns.highs.reserve(static_cast<std::size_t>(count));
    for (int column = 0; column < count; ++column) {
        const std::int64_t from = positionWithin(start + column * step, ring_.oldest(), ring_.total() - 1);
        // Starting from `from + 1` gives each column at least one sample, even where a column is
        // narrower than that. At a rate of 1000, 50 samples fill 104 columns, so neighbours share
        // some.
        const std::int64_t to = positionWithin(start + (column + 1) * step, from + 1, ring_.total());
        const auto [low, high] = ring_.extremes(from, to);
        columns.lows.push_back(low);
        columns.highs.push_back(high);
    }
    return columns;
}

OutputScopeFrame OutputScope::frame(double now) {
    if (std::isfinite(now) && isStale(now))
        clear();
    // Answers nothing without recent data, and that check must come before `positionAt`, which
    // reads `lastDataTime_` without looking.
    std::optional<WaveColumns> columns = waveColumns(OutputPanelGeometry::waveColumns, now, waveWindow, waveDelay);
    if (!columns)
        return {};

    WaveColumns wave = shaper_.shape(std::move(*columns), now);
    OutputScopeFrame frame{
        .waveLows = std::move(wave.lows), .waveHighs = std::move(wave.highs), .loudness = shaper_.loudness()};
    bars_.draw(frame, ring_, positionAt(now, barDelay), now);
    if (!frame.waveLows.empty())
        return frame;

    if (idleTime_)
        frame.pluck = shaper_.pluck(now - *idleTime_, OutputPanelGeometry::pluckScale);
    const bool barsAreFlat = std::ranges::all_of(frame.bars, [](const OutputScopeBar& bar) { return bar.height == 0; });
    // Flat bars and their number would still make the frame differ from the empty one, so
    // `isEmpty` needs a new frame here.
    if (!frame.pluck && barsAreFlat)
        return {};
    return frame;
}

bool OutputScope::isStale(double time) const {
    return lastDataTime_ && time - *lastDataTime_ > longestGap;
}

/// The position of the sample that played `delay` seconds before `time`; it need not have arrived yet.
double OutputScope::positionAt(double time, double delay) const {
    // With 48000 samples at a rate of 48000, a delay of 0.06 s and 0.01 s elapsed, this gives
    // 48000 − 2880 + 480 = 45600. Once more time than the delay has elapsed it passes the newest
    // sample, so callers must limit it.
    const double elapsed = std::max(0.0, time - *lastDataTime_);
    return static_cast<double>(ring_.total()) - delay * rate_ + elapsed * rate_;
}

}  // namespace lq
