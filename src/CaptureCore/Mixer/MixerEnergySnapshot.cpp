/*
 * Copies the running energy totals of the buses out of the audio storage and labels each with the
 * app key of its binding.
 */
#include "CaptureCore/Mixer/MixerEnergySnapshot.h"

#include "CaptureCore/Render/IOProcStorage.h"

namespace lq {

MixerEnergySnapshot MixerEnergySnapshot::read(const IOProcStorage* storage, std::span<const MixerBusBinding> bindings,
                                              std::uint64_t deviceRebuildCount) {
    MixerEnergySnapshot snapshot{.generation = deviceRebuildCount};
    if (!storage) {
        return snapshot;
    }
    const MixerProbe& probe = storage->mixerProbe();
    snapshot.isArmed = probe.energyArmed();
    // The storage sets the number of buses: with 3 buses and 2 bindings, the third reading has no
    // key.
    for (std::size_t bus = 0; bus < storage->busCount(); ++bus) {
        snapshot.buses.push_back({.key = bus < bindings.size() ? bindings[bus].appKey : std::nullopt,
                                  .energySum = probe.energySum(bus),
                                  .sampleCount = probe.energySampleCount(bus)});
    }
    return snapshot;
}

}  // namespace lq
