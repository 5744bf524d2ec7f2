#pragma once

#include "Platform/Audio/PipeWire/Routing/Aggregate.h"
#include "Platform/Audio/PipeWire/Routing/AlertOutput.h"
#include "Platform/Audio/PipeWire/Routing/StreamMuter.h"

namespace lq::pipewire {

/// All that exists for as long as one connection does. After every change, the server's or ours, it works out afresh
/// where each stream belongs; when the server has caught up it describes the result in a new `ObjectTable`.
///
/// Made, called and destroyed on the main thread with the server thread locked. The calls wait for the server, for a
/// bounded time.
class Session {
public:
    /// Called on the server thread.
    struct Handlers {
        std::function<void(ObjectTable)> described;
        std::function<void()> lost;
    };

    Session(ServerThread& thread, Core core, ObjectIDSource& ids, ProcessID ownProcess, Handlers handlers);
    /// Sends the streams back, and lets the server's clock choose its rate, before it lets go.
    ~Session();

    [[nodiscard]] bool isLost() const { return connection_.isLost(); }
    [[nodiscard]] const ProcessList& processes() const { return processes_; }
    /// The process of another connection with this application's name that still runs and whose first node of a path
    /// on the server came before this connection's first, if this one has any.
    [[nodiscard]] std::optional<ProcessID> anotherCopy() const;

    /// Waits until the table shows everything that has been asked for.
    AudioStatus settle();
    /// Waits until it is known where alerts play, if the session manager remembers that.
    AudioStatus learnAlerts();

    AudioStatus setDefaultDevice(AudioObjectID device, PropertyScope scope);
    AudioStatus setVolume(AudioObjectID device, float position);
    /// For the alerts of now and of later. Without a role for alerts only the default output can be chosen.
    AudioStatus setAlertDevice(AudioObjectID device);
    AudioStatus setAlertVolume(float level);
    /// Forces the rate on the server's clock, which all devices share, until the rate that the clock would choose by
    /// itself is set or the connection ends. A run that ended without a word leaves its rate to the next connection.
    AudioStatus setSampleRate(AudioObjectID device, double rate);

    AudioResult<AudioObjectID> createTap(const TapDescription& description);
    AudioStatus destroyTap(AudioObjectID tap);

    AudioResult<AudioObjectID> createAggregate(AggregateDescription description);
    AudioStatus destroyAggregate(AudioObjectID aggregate);
    [[nodiscard]] Aggregate* findAggregate(AudioObjectID aggregate);

private:
    void noteChange();
    void route();
    void describe();
    void describeProcesses(const std::vector<Playback>& playbacks, ObjectTable& table) const;
    [[nodiscard]] bool isPlaying(const Playback& playback) const;
    [[nodiscard]] const Node* nodeOf(AudioObjectID id) const;
    AudioStatus waitUntil(const std::function<bool()>& isDone);
    /// Lets the server's clock choose its rate again, if it runs at the one that we forced on it.
    void releaseForcedRate(std::uint32_t rate);
    void releaseRateOfEndedRun();

    ServerThread& thread_;
    ObjectIDSource& ids_;
    Handlers handlers_;
    DeferredCall routing_;
    Connection connection_;
    GraphMirror mirror_;
    const Graph& graph_;
    DeviceList devices_;
    ProcessList processes_;
    StreamMuter muter_;
    AlertOutput alerts_;
    Taps taps_;
    std::map<AudioObjectID, std::unique_ptr<Aggregate>> aggregates_;
    LinkSet links_;
    const ProcessID ownProcess_;

    std::set<Serial> tappedWhileMuted_;        ///< Muted streams that have left their devices and are tapped.
    std::optional<std::uint32_t> forcedRate_;  ///< What this connection has forced on the server's clock.
    bool needsRouting_ = false;
    bool isDescribed_ = false;  ///< The latest table is up to date.
    bool isMutingInForce_ = true;
    bool isUnresponsive_ = false;
};

}  // namespace lq::pipewire
