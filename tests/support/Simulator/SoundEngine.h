#pragma once

#include "support/Simulator/SimulatedWorld.h"

namespace lq {

/// Stands between the simulator and every IOProc: it may change the cycle, measure the call, or leave it out.
using CycleInterceptor = std::function<void(const IOProc& proc, IOCycle cycle)>;

/// The simulated audio thread. Each cycle it mixes the apps into the taps, calls the IOProcs, and adds up what each
/// device sounds. It costs nothing while no IOProc runs and nothing is recorded.
class SoundEngine {
public:
    static constexpr Duration cycleLength = 10ms;

    explicit SoundEngine(SimulatedWorld& world);

    /// Cycles come as often as ever, with only a few frames in each.
    bool isSkimming = false;
    /// No IOProc is called, while its sample time goes on.
    bool isStalled = false;
    bool areTapsDeaf = false;
    CycleInterceptor interceptor;

private:
    /// One cycle on one device's clock.
    struct Stretch {
        std::size_t frameCount = 0;
        double startSeconds = 0;
        double sampleRate = 0;
    };

    void scheduleCycle();
    void runCycle();
    void runDevice(SimulatedDevice& device);
    void addUnmutedApps(const SimulatedDevice& device, const Stretch& stretch, std::span<float> sounded);
    void runAggregate(SimulatedAggregate& aggregate, const Stretch& stretch, std::span<float> sounded);
    void mixTap(const std::string& uid, const Stretch& stretch, std::span<float> frames) const;

    SimulatedWorld& world_;
    Timer nextCycle_;
    Subscription onUpdate_;
};

}  // namespace lq
