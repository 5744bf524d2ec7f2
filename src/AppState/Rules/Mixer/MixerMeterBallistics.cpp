/*
 * Turns running energy totals into smoothed meter levels. Each armed `update` subtracts the
 * previous call's totals to get a mean square, maps that to a target and moves the level one step
 * towards it. The new totals then become the baseline for the next call. Unarmed calls drop the
 * baseline and let the levels fall.
 */
#include "AppState/Rules/Mixer/MixerMeterBallistics.h"

#include <algorithm>
#include <cmath>

namespace lq {
namespace {

constexpr double rangeDB = 60;
constexpr double riseSeconds = 0.05;
constexpr double fallSeconds = 0.3;
constexpr double snapToZeroBelow = 0.002;

double stepped(double current, double target, double rate) {
    const double timeConstant = target > current ? riseSeconds : fallSeconds;
    const double next = current + (target - current) * MixerMeterBallistics::smoothing(timeConstant, rate);
    // An exponential fall only creeps towards 0, so a small remainder is cut off.
    return target <= 0 && next < snapToZeroBelow ? 0.0 : std::clamp(next, 0.0, 1.0);
}

}  // namespace

const MixerMeterBallistics::Levels& MixerMeterBallistics::update(std::span<const MixerBusEnergy> buses,
                                                                 std::uint64_t generation, bool isArmed, double rate) {
    if (!isArmed)
        return decayAll(rate);
    // Totals from another generation can't be subtracted, so every target is 0 for this one call.
    if (generation_ != generation)
        baseline_.clear();

    // Built anew, so that a bus that has gone leaves nothing behind.
    std::map<std::string, Reading> baseline;
    Levels levels;
    for (const MixerBusEnergy& bus : buses) {
        // A bus seen for the first time starts from 0; of entries with the same key, the first
        // counts.
        levels.try_emplace(bus.key, stepped(levels_[bus.key], targetFor(bus), rate));
        baseline.try_emplace(bus.key, Reading{bus.energySum, bus.sampleCount});
    }
    baseline_ = std::move(baseline);
    generation_ = generation;
    levels_ = std::move(levels);
    return levels_;
}

const MixerMeterBallistics::Levels& MixerMeterBallistics::decayAll(double rate) {
    baseline_.clear();
    generation_.reset();
    for (auto& [key, current] : levels_)
        current = stepped(current, 0, rate);
    return levels_;
}

double MixerMeterBallistics::level(double meanSquare) {
    if (!std::isfinite(meanSquare) || meanSquare <= 0)
        return 0;
    // A mean square of 0.001 is −30 dB and gives 0.5.
    return std::clamp((10 * std::log10(meanSquare) + rangeDB) / rangeDB, 0.0, 1.0);
}

double MixerMeterBallistics::smoothing(double timeConstant, double rate) {
    return timeConstant > 0 && rate > 0 ? 1 - std::exp(-1 / (timeConstant * rate)) : 1;
}

double MixerMeterBallistics::targetFor(const MixerBusEnergy& bus) const {
    const auto found = baseline_.find(bus.key);
    // Without new samples there is nothing to average; this also keeps the unsigned difference
    // below from being zero or wrapping.
    if (found == baseline_.end() || bus.sampleCount <= found->second.sampleCount)
        return 0;
    const Reading& before = found->second;
    return level((bus.energySum - before.energySum) / static_cast<double>(bus.sampleCount - before.sampleCount));
}

}  // namespace lq
