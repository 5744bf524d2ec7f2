/*
 * Counts findings and sums up energy per bus in atomics that another thread can read at any time.
 * `addEnergy` also serves the wait for sound: the first buffer above the awaited level ends the
 * wait and rings the bell.
 */
#include "CaptureCore/Render/MixerProbe.h"

#include "Platform/Runtime/Doorbell.h"

#include <cmath>

namespace lq {
namespace {

/// 120 dB above full scale. One buffer beyond it would drown the sum for the rest of the path's life.
constexpr double maximumEnergyPerSample = 1e12;

}  // namespace

void MixerProbe::noteNonZero(std::size_t bus) noexcept {
    if (bus < buses_.size()) {
        ++buses_[bus].nonZero;
    }
}

void MixerProbe::noteNonFinite(std::size_t bus) noexcept {
    if (bus < buses_.size()) {
        ++buses_[bus].nonFinite;
    }
}

bool MixerProbe::addEnergy(std::size_t bus, std::uint64_t sampleCount, double energy) noexcept {
    // Not-a-number fails both comparisons and is turned down with the rest. For 512 samples the
    // limit is 5.12e14.
    const bool isPlausible = energy >= 0 && energy <= static_cast<double>(sampleCount) * maximumEnergyPerSample;
    if (bus >= buses_.size() || sampleCount == 0 || !isPlausible) {
        return false;
    }
    // Loading and storing apart loses nothing as long as one thread adds, and lets the sum be
    // checked before it is stored.
    const double sum = energySum(bus) + energy;
    if (!std::isfinite(sum)) {
        return false;
    }
    buses_[bus].energySum.store(sum, std::memory_order_relaxed);
    buses_[bus].energySamples += sampleCount;
    // Compares mean squares without dividing: awaiting 0.01 over 512 samples takes an energy above
    // 5.12. `notAwaiting` is negative, so it fails the first test. The exchange lets one buffer
    // alone claim the wait, and rings nothing if the main thread called it off after the load.
    const double awaited = awaitedMeanSquare_.load(std::memory_order_relaxed);
    if (awaited >= 0 && energy > awaited * static_cast<double>(sampleCount) &&
        awaitedMeanSquare_.exchange(notAwaiting) != notAwaiting && soundBell_) {
        soundBell_->ring();
    }
    return true;
}

std::uint64_t MixerProbe::nonZeroCount(std::size_t bus) const noexcept {
    return bus < buses_.size() ? buses_[bus].nonZero.load() : 0;
}

double MixerProbe::energySum(std::size_t bus) const noexcept {
    return bus < buses_.size() ? buses_[bus].energySum.load(std::memory_order_relaxed) : 0;
}

std::uint64_t MixerProbe::energySampleCount(std::size_t bus) const noexcept {
    return bus < buses_.size() ? buses_[bus].energySamples.load() : 0;
}

std::uint64_t MixerProbe::nonFiniteCount(std::size_t bus) const noexcept {
    return bus < buses_.size() ? buses_[bus].nonFinite.load() : 0;
}

}  // namespace lq
