#pragma once

#include "CaptureCore/Mixer/MixerBus.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace lq {

class IOProcStorage;

/// Those for whom the buses' energy is measured. With none of them, it is not.
enum class MixerEnergyConsumer { diagnostics, meters };

/// Running totals of one bus's input, before its gain.
struct MixerBusEnergyReading {
    std::optional<std::string> key;  ///< None for bus 0.
    double energySum = 0;
    std::uint64_t sampleCount = 0;

    bool operator==(const MixerBusEnergyReading&) const = default;
};

/// What the mixer's meters read on every tick. A level is the difference of two snapshots of the same generation.
struct MixerEnergySnapshot {
    std::uint64_t generation = 0;  ///< The pipeline's rebuild count: every rebuild starts the totals at 0.
    bool isArmed = false;
    std::vector<MixerBusEnergyReading> buses;

    /// Main thread. Without storage it has no buses and is not armed.
    [[nodiscard]] static MixerEnergySnapshot
    read(const IOProcStorage* storage, std::span<const MixerBusBinding> bindings, std::uint64_t deviceRebuildCount);

    bool operator==(const MixerEnergySnapshot&) const = default;
};

}  // namespace lq
