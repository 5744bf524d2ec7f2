#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>

namespace lq {

/// The running totals of one mixer bus.
struct MixerBusEnergy {
    std::string key;       ///< Empty for "Other apps".
    double energySum = 0;  ///< Of the squared samples.
    std::uint64_t sampleCount = 0;

    bool operator==(const MixerBusEnergy&) const = default;
};

/// Turns successive totals into a meter level for each bus, with a fast rise and a slow fall.
/// `rate` is always the number of calls per second.
class MixerMeterBallistics {
public:
    using Levels = std::map<std::string, double>;  ///< 0…1, by bus key.

    /// A new `generation` says that the totals have started again.
    const Levels& update(std::span<const MixerBusEnergy> buses, std::uint64_t generation, bool isArmed, double rate);
    /// One falling step, for when no totals arrive.
    const Levels& decayAll(double rate);

    /// −60 dBFS and below give 0, 0 dBFS and above give 1.
    [[nodiscard]] static double level(double meanSquare);
    /// The share of the way to its target that a level goes in one step.
    [[nodiscard]] static double smoothing(double timeConstant, double rate);

    bool operator==(const MixerMeterBallistics&) const = default;

private:
    struct Reading {
        double energySum;
        std::uint64_t sampleCount;
        bool operator==(const Reading&) const = default;
    };

    [[nodiscard]] double targetFor(const MixerBusEnergy& bus) const;

    std::map<std::string, Reading> baseline_;
    std::optional<std::uint64_t> generation_;
    Levels levels_;
};

}  // namespace lq
