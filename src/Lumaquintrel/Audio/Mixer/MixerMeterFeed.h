#pragma once

#include "AppState/Rules/Mixer/MixerMeterBallistics.h"
#include "CaptureCore/Mixer/MixerEnergySnapshot.h"
#include "Platform/Runtime/Signal.h"

namespace lq {

/// The levels of the mixer page's meters. The page owns it and ticks it; `rate` is its ticks per second. Main thread.
class MixerMeterFeed {
public:
    Signal<> changed;

    /// −60 dBFS: a bus no louder than this reads 0, so while every level is 0 only a louder one can change them.
    static constexpr double quietestShownMeanSquare = 1e-6;

    /// 0…1 by app key; "Other apps" has the empty key.
    [[nodiscard]] const MixerMeterBallistics::Levels& levels() const { return levels_; }
    [[nodiscard]] bool isSilent() const;

    void ingest(const MixerEnergySnapshot& snapshot, double rate);
    void decay(double rate);
    /// Forgets the totals, so that the next reading starts afresh rather than averaging over a long wait.
    void forgetTotals();

private:
    void publish(const MixerMeterBallistics::Levels& levels);

    MixerMeterBallistics ballistics_;
    MixerMeterBallistics::Levels levels_;
};

}  // namespace lq
