#pragma once

#include "CaptureCore/Render/GainSnapshot.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

namespace lq {

class Doorbell;

/// What the render callback finds on each bus, for the mixer's meters and for diagnostics.
///
/// The audio thread notes and adds; the main thread arms and reads. Every value is read on its own, so two of them need
/// not belong to the same buffer. A bus beyond `maximumBusCount` is ignored and reads as 0.
class MixerProbe {
public:
    void noteNonZero(std::size_t bus) noexcept;
    void noteNonFinite(std::size_t bus) noexcept;
    void noteRejectedGains() noexcept { ++rejectedGains_; }
    /// False, with nothing changed, for an energy that no real sound has.
    [[nodiscard]] bool addEnergy(std::size_t bus, std::uint64_t sampleCount, double energy) noexcept;

    /// Squaring every sample has a cost, so energy is measured only while someone looks at it.
    void setEnergyArmed(bool armed) noexcept { energyArmed_ = armed; }
    [[nodiscard]] bool energyArmed() const noexcept { return energyArmed_; }

    /// Main thread, before the audio thread runs: what `awaitEnergy` rings. May be null.
    void setSoundBell(std::shared_ptr<Doorbell> bell) { soundBell_ = std::move(bell); }
    /// Main thread: the next buffer of any bus whose mean square is above `meanSquare`, measured while energy is
    /// armed, rings the sound bell once. So whoever shows the levels can sleep while they would all show nothing.
    void awaitEnergy(double meanSquare) noexcept { awaitedMeanSquare_ = meanSquare; }
    void stopAwaitingEnergy() noexcept { awaitedMeanSquare_ = notAwaiting; }
    [[nodiscard]] bool isAwaitingEnergy() const noexcept { return awaitedMeanSquare_ != notAwaiting; }

    [[nodiscard]] std::uint64_t nonZeroCount(std::size_t bus) const noexcept;
    [[nodiscard]] double energySum(std::size_t bus) const noexcept;
    [[nodiscard]] std::uint64_t energySampleCount(std::size_t bus) const noexcept;
    [[nodiscard]] std::uint64_t nonFiniteCount(std::size_t bus) const noexcept;
    [[nodiscard]] std::uint64_t rejectedGainsCount() const noexcept { return rejectedGains_; }

private:
    struct Bus {
        std::atomic<std::uint64_t> nonZero{0};
        std::atomic<double> energySum{0};
        std::atomic<std::uint64_t> energySamples{0};
        std::atomic<std::uint64_t> nonFinite{0};
    };

    std::array<Bus, maximumBusCount> buses_;
    std::atomic<std::uint64_t> rejectedGains_{0};
    std::atomic<bool> energyArmed_{false};
    static constexpr double notAwaiting = -1;
    std::atomic<double> awaitedMeanSquare_{notAwaiting};
    std::shared_ptr<Doorbell> soundBell_;
};

}  // namespace lq
