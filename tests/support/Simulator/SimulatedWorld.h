#pragma once

#include "Platform/Audio/AggregateDescription.h"
#include "Platform/Audio/IOProc.h"
#include "Platform/Runtime/Signal.h"
#include "support/Simulator/SimulatedApp.h"
#include "support/Simulator/SimulatedDevice.h"
#include "support/VirtualScheduler.h"

#include <deque>
#include <map>

namespace lq {

struct SimulatedTap {
    AudioObjectID id = noAudioObject;
    std::string uid;
    TapDescription description;
    bool isDeaf = false;  ///< It mutes as before, and delivers zeros.
};

struct SimulatedIOProc {
    IOProcID id = 0;
    IOProc call;
    bool isStarted = false;
    bool isAwake = false;  ///< Started, and no longer waiting for a tapped process to play.
    bool playsOutput = true;
    double sampleTime = 0;
};

struct SimulatedAggregate {
    AudioObjectID id = noAudioObject;
    AggregateDescription description;  ///< With only the taps that it could bind.
    const SimulatedDevice* device = nullptr;
    bool hasLostDevice = false;
    bool isStalled = false;
    std::optional<SimulatedIOProc> proc;

    [[nodiscard]] bool isRunning() const { return proc && proc->isAwake && !hasLostDevice; }
};

struct SimulatedStream {
    AudioObjectID owner = noAudioObject;  ///< A device, or for a tap's stream an aggregate.
    const SimulatedDevice* device = nullptr;
    PropertyScope scope = PropertyScope::output;
    std::optional<std::uint32_t> tapPosition;
};

/// The state of the simulated sound server, shared by the simulator's pieces. Whoever changes it calls `update`.
class SimulatedWorld {
public:
    explicit SimulatedWorld(VirtualScheduler& clock) : scheduler(clock) {}

    /// Gives objects to the devices and apps that came, removes those of what went, fills vacant default roles, wakes
    /// IOProcs, and then sends `updated`.
    void update();

    [[nodiscard]] AudioObjectID newObjectID();
    [[nodiscard]] std::optional<AudioObjectClass> classOf(AudioObjectID object) const;
    /// Removes a tap, an aggregate or a stream, or takes the ID from a device or an app.
    void remove(AudioObjectID object);

    [[nodiscard]] SimulatedDevice* deviceWithUID(const std::string& uid);
    [[nodiscard]] const SimulatedTap* tapWithUID(const std::string& uid) const;
    [[nodiscard]] bool hears(const SimulatedTap& tap, const SimulatedApp& app) const;
    [[nodiscard]] AudioObjectList streamsOf(AudioObjectID owner, PropertyScope scope) const;

    VirtualScheduler& scheduler;
    Signal<> updated;
    /// Sent before the ID can be given out again.
    Signal<AudioObjectID> removed;

    bool isServiceRunning = true;
    bool reusesObjectIDs = false;
    bool keepsIdleAggregatesRunning = false;

    std::deque<SimulatedDevice> knownDevices;
    std::deque<SimulatedApp> knownApps;
    SimulatedDevice* defaultOutput = nullptr;
    SimulatedDevice* defaultInput = nullptr;
    SimulatedDevice* defaultSoundEffects = nullptr;
    /// Where sound effects were sent; while it is unplugged they play on the default output.
    SimulatedDevice* chosenSoundEffects = nullptr;
    /// None on a system whose sound effects follow the default output.
    std::optional<float> alertVolume;

    std::map<AudioObjectID, SimulatedDevice*> devices;
    std::map<AudioObjectID, SimulatedApp*> processes;
    std::map<AudioObjectID, SimulatedStream> streams;
    std::map<AudioObjectID, SimulatedTap> taps;
    std::map<AudioObjectID, SimulatedAggregate> aggregates;

private:
    void updateDevice(SimulatedDevice& device);
    void updateApp(SimulatedApp& app);
    void updateIOProc(SimulatedAggregate& aggregate) const;
    void elect(SimulatedDevice*& role, PropertyScope scope);
    void removeStreams(const AudioObjectList& ids);

    AudioObjectID lastObjectID_ = systemAudioObject;
};

}  // namespace lq
