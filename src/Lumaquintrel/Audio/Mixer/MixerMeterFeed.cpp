/*
 * Turns energy readings, or the lack of them, into meter levels through ballistics_, and raises
 * changed only when the levels differ.
 */
#include "Lumaquintrel/Audio/Mixer/MixerMeterFeed.h"

#include <algorithm>

namespace lq {

bool MixerMeterFeed::isSilent() const {
    // No entries at all count as silent too.
    return std::ranges::all_of(levels_, [](const auto& entry) { return entry.second == 0; });
}

void MixerMeterFeed::ingest(const MixerEnergySnapshot& snapshot, double rate) {
    std::vector<MixerBusEnergy> buses;
    for (const MixerBusEnergyReading& bus : snapshot.buses)
        buses.push_back({bus.key.value_or(""), bus.energySum, bus.sampleCount});
    publish(ballistics_.update(buses, snapshot.generation, snapshot.isArmed, rate));
}

void MixerMeterFeed::decay(double rate) {
    publish(ballistics_.decayAll(rate));
}

void MixerMeterFeed::forgetTotals() {
    // Levels that are all 0 stay so: what it leaves is only the totals' baseline.
    publish(ballistics_.decayAll(0));
}

void MixerMeterFeed::publish(const MixerMeterBallistics::Levels& levels) {
    if (levels == levels_)
        return;
    // The levels are stored before the signal, so a listener that calls levels() reads the new
    // ones.
    levels_ = levels;
    changed();
}

}  // namespace lq
