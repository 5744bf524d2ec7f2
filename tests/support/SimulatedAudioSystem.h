#pragma once

#include "Platform/Audio/AudioSystem.h"
#include "support/Simulator/Faults.h"
#include "support/Simulator/SimulatedInspector.h"
#include "support/Simulator/SimulatedListeners.h"
#include "support/Simulator/SoundEngine.h"

#include <list>

namespace lq {

/// An audio system whose devices, apps and misfortunes are the test's to choose. Sound is really mixed through taps
/// and IOProcs, in a cycle every 10 ms of the virtual clock, on the test's own thread.
///
///     VirtualScheduler scheduler;
///     SimulatedAudioSystem audio{scheduler};
///     SimulatedDevice& speakers = audio.plugIn(sampleDevices::speakers);
///     audio.launch("org.example.Player").play(Tone{.frequency = 440, .amplitude = 0.25});
///     audio.fail({.call = AudioCall::createAggregate, .times = 1});
///     ...
///     EXPECT_NEAR(speakers.listen(200ms).amplitudeAt(440), 0.25, 0.001);
///
/// Listeners are told in later turns, so follow a change with `scheduler.runPending()` or `advance`.
class SimulatedAudioSystem final : public AudioSystem {
public:
    /// It begins with no devices, and with this process as the only one.
    explicit SimulatedAudioSystem(VirtualScheduler& scheduler);

    // The world.

    /// The device takes the default roles that are vacant.
    SimulatedDevice& plugIn(DeviceDescription description);
    /// An application, silent so far, whose app key is `bundleIdentifier`.
    SimulatedApp& launch(const std::string& bundleIdentifier);
    /// A process outside any bundle that plays on behalf of `app`.
    SimulatedApp& launchHelperOf(const SimulatedApp& app);
    SimulatedApp& launchProcess(ProcessDescription description);
    /// This process. Let it quit to leave it without a process object.
    [[nodiscard]] SimulatedApp& ownProcess() { return world_.knownApps.front(); }
    [[nodiscard]] HostIdentity& editHost() { return host_; }

    /// Gives the system a sound-effects device and an alert volume of their own.
    void addSoundEffectsRole(float alertVolume = 0.5F);
    /// By default a started IOProc of an aggregate that waits for sound pauses when nothing that it hears sends any
    /// more, as on PipeWire. This lets it be called on with silence, as some systems do.
    void keepIdleAggregatesRunning();
    /// How long a write of a default device or a rate takes to land: by default until the next turn. Volumes land at
    /// once.
    void setWriteDelay(Duration delay) { writeDelay_ = delay; }

    /// Advances the scheduler at a small part of the cost: as many cycles, with a few frames each. For minutes of
    /// sound; what is recorded meanwhile is shorter than the time that passed.
    void fastForward(Duration duration);

    // Misfortunes.

    void fail(Fault fault) { faults_.add(fault); }

    /// Makes the property of `object`, or of every object, read as `value`. Nobody is told.
    template <typename Value>
    void misreport(Property<Value> property, std::type_identity_t<Value> value,
                   std::optional<AudioObjectID> object = std::nullopt) {
        lies_.push_front({property, object, PropertyValue(std::in_place_type<Value>, std::move(value))});
    }

    /// Ends what `fail` and `misreport` began.
    void clearFaults();

    /// Tells the listeners of a change that did not happen.
    void announce(AudioObjectID object, PropertyAddress address) { listeners_.announce(object, address); }

    enum class Permission {
        granted,
        refused,  ///< No tap can be created.
        revoked,  ///< Taps are created and mute, but deliver zeros.
    };
    void setPermission(Permission permission);

    /// Every object goes. Devices and apps come back with the service, as they were but for their IDs.
    void stopService();
    void startService();
    void restartService();

    /// From now on a new object gets the lowest free ID.
    void reuseObjectIDs() { world_.reusesObjectIDs = true; }
    /// A tap or an aggregate vanishes.
    void lose(AudioObjectID object);
    /// A tap or an aggregate vanishes, and its ID names a harmless one of somebody else's, with another UID.
    void giveToStranger(AudioObjectID object);

    /// While stalled no IOProc is called, also no new one. Afterwards the sample time has jumped.
    void setStalled(bool isStalled) { engine_.isStalled = isStalled; }
    /// The aggregates that exist now never call their IOProcs again. New ones work.
    void stallCurrentAggregates();
    /// The taps that exist now deliver zeros for good. New ones work.
    void deafenCurrentTaps();
    /// Advances the scheduler by one cycle that no IOProc gets: a dropout.
    void dropCycle();
    /// Pass nothing to end it.
    void interceptCycles(CycleInterceptor interceptor = {}) { engine_.interceptor = std::move(interceptor); }
    /// Another copy of the application with nodes on the server, until it is given nothing. One that started at the
    /// same moment as the code under test is seen only once that has made a tap: until then neither had nodes there.
    void runAnotherCopy(std::optional<ProcessID> process, bool startedAtTheSameMoment = false) {
        anotherCopy_ = process;
        anotherCopyIsSeenFromTap_ = startedAtTheSameMoment ? tapsCreated_ + 1 : 0;
    }

    // What the code under test has done.

    [[nodiscard]] bool exists(AudioObjectID object) const { return world_.classOf(object).has_value(); }
    [[nodiscard]] std::vector<SimulatedTap> taps() const;
    [[nodiscard]] std::vector<SimulatedAggregate> aggregates() const;
    [[nodiscard]] bool hasTapsOrAggregates() const { return !world_.taps.empty() || !world_.aggregates.empty(); }
    [[nodiscard]] std::size_t listenerCount() const { return listeners_.count(); }

    /// In order, also those that failed.
    [[nodiscard]] const std::vector<CallRecord>& calls() const { return faults_.calls(); }
    [[nodiscard]] int callCount(AudioCall call) const;
    void forgetCalls() { faults_.forgetCalls(); }

    // AudioSystem.

    [[nodiscard]] bool has(AudioObjectID object, PropertyAddress address) override;
    AudioResult<std::size_t> itemCount(AudioObjectID object, PropertyAddress address) override;
    AudioResult<AudioObjectID> processObject(ProcessID process) override;
    AudioResult<ListenerID> addListener(AudioObjectID object, PropertyAddress address,
                                        std::function<void()> onChange) override;
    AudioStatus removeListener(ListenerID listener) override;
    AudioResult<AudioObjectID> createProcessTap(const TapDescription& description) override;
    AudioStatus destroyProcessTap(AudioObjectID tap) override;
    AudioResult<AudioObjectID> createAggregate(const AggregateDescription& description) override;
    AudioStatus destroyAggregate(AudioObjectID aggregate) override;
    AudioResult<IOProcID> createIOProc(AudioObjectID aggregate, IOProc proc) override;
    AudioStatus destroyIOProc(AudioObjectID aggregate, IOProcID proc) override;
    AudioStatus startIOProc(AudioObjectID aggregate, IOProcID proc) override;
    AudioStatus stopIOProc(AudioObjectID aggregate, IOProcID proc) override;
    AudioStatus switchOffOutputStreams(AudioObjectID aggregate, IOProcID proc) override;
    [[nodiscard]] const HostIdentity& host() const override { return host_; }
    [[nodiscard]] const ProcessInspector& processInspector() const override { return inspector_; }
    [[nodiscard]] std::optional<ProcessID> anotherCopy() override {
        return tapsCreated_ >= anotherCopyIsSeenFromTap_ ? anotherCopy_ : std::nullopt;
    }

private:
    struct Lie {
        PropertyAddress address;
        std::optional<AudioObjectID> object;
        PropertyValue value;
    };

    AudioResult<PropertyValue> readProperty(AudioObjectID object, PropertyAddress address) override;
    AudioStatus writeProperty(AudioObjectID object, PropertyAddress address, const PropertyValue& value) override;

    [[nodiscard]] std::optional<AudioStatus> faultOf(AudioCall call, AudioObjectID object = noAudioObject,
                                                     std::optional<PropertyAddress> address = std::nullopt);
    [[nodiscard]] AudioResult<PropertyValue> reportedValue(AudioObjectID object, PropertyAddress address) const;
    AudioStatus destroy(AudioCall call, AudioObjectID object, AudioObjectClass expected);
    AudioStatus changeIOProc(AudioCall call, AudioObjectID aggregate, IOProcID proc,
                             const std::function<void(std::optional<SimulatedIOProc>&)>& change);

    SimulatedWorld world_;
    SimulatedListeners listeners_{world_};
    SoundEngine engine_{world_};
    SimulatedInspector inspector_{world_};
    HostIdentity host_;
    Faults faults_;
    std::list<Lie> lies_;
    Permission permission_ = Permission::granted;
    Duration writeDelay_{};
    std::list<Timer> pendingWrites_;
    ProcessID lastProcessID_ = 1000;
    IOProcID lastIOProcID_ = 0;
    int tapsCreated_ = 0;
    bool isCountingItems_ = false;
    std::optional<ProcessID> anotherCopy_;
    int anotherCopyIsSeenFromTap_ = 0;
};

}  // namespace lq
