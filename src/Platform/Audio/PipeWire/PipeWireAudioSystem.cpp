/*
 * Serves audio properties, taps, aggregates and their IOProcs on top of a session with the
 * PipeWire server. The session hands over a complete table each time it describes itself;
 * publish() swaps it in and tells listeners what differs. Most reads are answered from that table,
 * while writes and creations go to the session. The table, the session and the IOProcs are used
 * with the server thread locked. When the server is lost, the table is emptied at once and a new
 * connection is tried from the scheduler until one succeeds.
 */
#include "Platform/Audio/PipeWire/PipeWireAudioSystem.h"

#include "Platform/Audio/PipeWire/ApplicationInspector.h"
#include "Platform/Audio/PipeWire/ListenerList.h"
#include "Platform/Audio/PipeWire/Session.h"
#include "Platform/Runtime/Log.h"

namespace lq::pipewire {
namespace {

constexpr Logger logger{"audio-system"};
constexpr Duration reconnectInterval = 500ms;

class PipeWireAudioSystem final : public AudioSystem {
public:
    explicit PipeWireAudioSystem(Scheduler& scheduler)
        : scheduler_(scheduler), listeners_(scheduler), inspector_([this](ProcessID pid) { return identityOf(pid); }) {
        // Held through the whole setup, as connect() and the session's calls need the server
        // thread locked.
        const std::scoped_lock lock(thread_);
        connect();
        if (session_ && session_->settle() == AudioStatus::ok)
            session_->learnAlerts();
        // Set last, so that a connection made during construction is not announced as a restart.
        // If the server arrives only later, listeners do hear of it.
        announcesArrival_ = true;
    }

    ~PipeWireAudioSystem() override {
        const std::scoped_lock lock(thread_);
        // Emptied first, so that isRunning() is already false for whatever still calls in while
        // the session is torn down.
        table_ = {};
        session_.reset();
    }

    bool has(AudioObjectID object, PropertyAddress address) override {
        // The restart property has no value in the table, so it is named here. This lets a caller
        // find it even while there is no server.
        return (object == systemAudioObject && address == property::serviceRestarted) ||
               static_cast<bool>(readProperty(object, address));
    }

    AudioResult<AudioObjectID> processObject(ProcessID pid) override {
        const std::scoped_lock lock(thread_);
        const Process* process = isRunning() ? session_->processes().withProcessID(pid) : nullptr;
        // The session may know a process that the published table does not hold yet. Its ID is
        // withheld until its properties can be read. An unknown pid is no error but gives
        // noAudioObject.
        return process && table_.contains(process->id) ? process->id : noAudioObject;
    }

    std::optional<ProcessID> anotherCopy() override {
        const std::scoped_lock lock(thread_);
        // Caught up, so that every node made before this copy's own is seen.
        if (isRunning())
            session_->settle();
        // Asked again, because the server may have gone away during settle().
        return isRunning() ? session_->anotherCopy() : std::nullopt;
    }

    AudioResult<ListenerID> addListener(AudioObjectID object, PropertyAddress address,
                                        std::function<void()> onChange) override {
        const std::scoped_lock lock(thread_);
        // The system object is accepted even with an empty table, so that a listener can wait for
        // the server to come back.
        if (object != systemAudioObject && !table_.contains(object))
            return AudioStatus::badObject;
        return listeners_.add({object, address}, std::move(onChange));
    }

    AudioStatus removeListener(ListenerID listener) override {
        return listeners_.remove(listener) ? AudioStatus::ok : AudioStatus::badObject;
    }

    AudioResult<AudioObjectID> createProcessTap(const TapDescription& description) override {
        const std::scoped_lock lock(thread_);
        return isRunning() ? session_->createTap(description) : AudioStatus::notRunning;
    }

    AudioStatus destroyProcessTap(AudioObjectID tap) override {
        const std::scoped_lock lock(thread_);
        // With no server the table is empty and no tap exists, hence a bad object here, where
        // creation answers that the server is not running.
        return isRunning() ? session_->destroyTap(tap) : AudioStatus::badObject;
    }

    AudioResult<AudioObjectID> createAggregate(const AggregateDescription& description) override {
        const std::scoped_lock lock(thread_);
        return isRunning() ? session_->createAggregate(description) : AudioStatus::notRunning;
    }

    AudioStatus destroyAggregate(AudioObjectID id) override {
        // Declared ahead of the lock and so destroyed after it is released.
        IOProc retired;
        const std::scoped_lock lock(thread_);
        Aggregate* aggregate = findAggregate(id);
        if (!aggregate)
            return AudioStatus::badObject;
        // Taken out first, or the callback would still belong to the aggregate when that is
        // destroyed under the lock.
        retired = aggregate->removeIOProc();
        return session_->destroyAggregate(id);
    }

    AudioResult<IOProcID> createIOProc(AudioObjectID id, IOProc proc) override {
        const std::scoped_lock lock(thread_);
        Aggregate* aggregate = findAggregate(id);
        if (!aggregate)
            return AudioStatus::badObject;
        // An aggregate holds one IOProc at a time; the old one must be destroyed before another is
        // installed.
        if (aggregate->ioProc() || !proc)
            return AudioStatus::illegalOperation;
        // The count runs over all aggregates and starts at 1, so the ID of a removed IOProc is not
        // given to a later one.
        aggregate->installIOProc(++lastIOProc_, std::move(proc));
        return lastIOProc_;
    }

    AudioStatus destroyIOProc(AudioObjectID id, IOProcID proc) override {
        IOProc retired;  // Destroyed once the lock is given up: what it has captured may call us.
        return withIOProc(id, proc, [&](Aggregate& aggregate) {
            retired = aggregate.removeIOProc();
            session_->settle();
            return AudioStatus::ok;
        });
    }

    AudioStatus startIOProc(AudioObjectID id, IOProcID proc) override {
        return withIOProc(id, proc, [&](Aggregate& aggregate) {
            aggregate.runner().start();
            const AudioStatus status = session_->settle();
            // A failed start is undone, so the caller need not stop what was reported as not
            // started.
            if (status != AudioStatus::ok)
                aggregate.runner().stop();
            return status;
        });
    }

    AudioStatus stopIOProc(AudioObjectID id, IOProcID proc) override {
        return withIOProc(id, proc, [&](Aggregate& aggregate) {
            aggregate.runner().stop();
            // The result is not passed on: the runner has been stopped whether or not the server
            // still answers.
            session_->settle();
            return AudioStatus::ok;
        });
    }

    AudioStatus switchOffOutputStreams(AudioObjectID id, IOProcID proc) override {
        return withIOProc(id, proc, [](Aggregate& aggregate) {
            // Output can be switched off only while the IOProc is stopped, so this call has to
            // come before startIOProc().
            if (aggregate.runner().isStarted())
                return AudioStatus::illegalOperation;
            aggregate.runner().switchOffOutput();
            return AudioStatus::ok;
        });
    }

    const HostIdentity& host() const override { return host_; }
    const ProcessInspector& processInspector() const override { return inspector_; }

protected:
    AudioResult<PropertyValue> readProperty(AudioObjectID object, PropertyAddress address) override {
        // Turned aside before the lock is taken, since this answer may need file reads.
        if (address == property::bundleID)
            return readBundleID(object);
        const std::scoped_lock lock(thread_);
        // Without a server, reads on the system object say so, while any other object is simply
        // unknown to the empty table.
        if (object == systemAudioObject && !isRunning())
            return AudioStatus::notRunning;
        return table_.read(object, address);
    }

    AudioStatus writeProperty(AudioObjectID object, PropertyAddress address, const PropertyValue& value) override {
        // Reading first gives a missing object or property its proper status, before the switch
        // looks at the selector alone.
        const auto current = readProperty(object, address);
        if (!current)
            return current.status();

        const std::scoped_lock lock(thread_);
        // The read above gave the lock up again, so the server may have gone in between.
        if (!isRunning())
            return AudioStatus::notRunning;
        switch (address.selector) {
        case PropertySelector::defaultOutputDevice:
            // The value must hold the type that the property is declared with; std::get throws for
            // any other.
            return session_->setDefaultDevice(std::get<AudioObjectID>(value), PropertyScope::output);
        case PropertySelector::defaultInputDevice:
            return session_->setDefaultDevice(std::get<AudioObjectID>(value), PropertyScope::input);
        case PropertySelector::defaultSoundEffectsDevice:
            return session_->setAlertDevice(std::get<AudioObjectID>(value));
        case PropertySelector::alertVolume: return session_->setAlertVolume(std::get<float>(value));
        case PropertySelector::volumeScalar: return session_->setVolume(object, std::get<float>(value));
        case PropertySelector::nominalSampleRate: return session_->setSampleRate(object, std::get<double>(value));
        // The property exists, as the read has shown, but cannot be set.
        default: return AudioStatus::illegalOperation;
        }
    }

private:
    // These need the server thread locked.

    [[nodiscard]] bool isRunning() const { return table_.contains(systemAudioObject); }

    [[nodiscard]] Aggregate* findAggregate(AudioObjectID id) {
        return isRunning() ? session_->findAggregate(id) : nullptr;
    }

    void connect() {
        Core core = connectToServer(thread_);
        if (!core) {
            // Each failed attempt schedules the next, so the tries go on every 500 ms until the
            // server answers.
            reconnection_ = scheduler_.after(reconnectInterval, [this] { reconnect(); });
            return;
        }
        Session::Handlers handlers{.described = [this](ObjectTable table) { publish(std::move(table)); },
                                   .lost = [this] { noteLoss(); }};
        session_ = std::make_unique<Session>(thread_, std::move(core), ids_, host_.processID, std::move(handlers));
    }

    void publish(ObjectTable table) {
        // Both the changes and the arrival are judged against the old table, so they must be
        // worked out before it is replaced.
        auto changes = table.changesSince(table_);
        const bool hasArrived = !isRunning() && table.contains(systemAudioObject);
        if (hasArrived && announcesArrival_) {
            logger.notice("connected to the sound server");
            // Added by hand, because a comparison of tables cannot find a property that neither of
            // them holds.
            changes.insert({systemAudioObject, property::serviceRestarted});
        }
        table_ = std::move(table);
        // Told only after the swap, so that a listener that reads at once sees the new values.
        listeners_.notify(changes);
    }

    /// The session stays until a later turn of the main thread, which may be waiting inside it just now.
    void noteLoss() {
        logger.error("the sound server went away");
        scheduler_.post([this, isAlive = std::weak_ptr(lifetime_)] {
            // The task may run after this object is destroyed, so the weak pointer is checked
            // before any member is touched.
            if (!isAlive.expired())
                reconnection_ = scheduler_.after(reconnectInterval, [this] { reconnect(); });
        });
        // The empty table makes isRunning() false straight away and reports every property as
        // gone, though the session still exists.
        publish({});
    }

    // These take the lock.

    void reconnect() {
        const std::scoped_lock lock(thread_);
        session_.reset();
        connect();
    }

    AudioStatus withIOProc(AudioObjectID id, IOProcID proc, const std::function<AudioStatus(Aggregate&)>& act) {
        const std::scoped_lock lock(thread_);
        Aggregate* aggregate = findAggregate(id);
        // Both the aggregate and the IOProc's ID must match, so an outdated ID cannot act on a
        // successor. The action runs under the lock taken here.
        return aggregate && aggregate->ioProc() == proc ? act(*aggregate) : AudioStatus::badObject;
    }

    std::optional<ClientIdentity> identityOf(ProcessID pid) {
        const std::scoped_lock lock(thread_);
        const Process* process = isRunning() ? session_->processes().withProcessID(pid) : nullptr;
        // The identity is copied, because the process list may change as soon as the lock is
        // released.
        return process ? std::optional(process->identity) : std::nullopt;
    }

    /// Not in the table, because finding it reads files, which would hold up the server thread.
    AudioResult<PropertyValue> readBundleID(AudioObjectID object) {
        const auto pid = get(object, property::processID);
        if (!pid)
            return pid.status();
        // This program's own key comes from its host identity; only other processes are put to the
        // inspector.
        const auto key = *pid == host_.processID ? host_.bundleIdentifier : inspector_.applicationKey(*pid);
        if (!key)
            return AudioStatus::unknownProperty;
        return PropertyValue(*key);
    }

    Scheduler& scheduler_;
    const HostIdentity host_ = HostIdentity::current();
    // Only its existence counts, not its value: weak pointers to it expire when this object goes.
    const std::shared_ptr<bool> lifetime_ = std::make_shared<bool>();
    ListenerList listeners_;
    ApplicationInspector inspector_;
    Timer reconnection_;
    IOProcID lastIOProc_ = 0;

    // Declared before session_, which uses it and is therefore destroyed first.
    ServerThread thread_;
    ObjectIDSource ids_;
    ObjectTable table_;
    bool announcesArrival_ = false;
    // Null until a connection has been made. Test isRunning() before using it.
    std::unique_ptr<Session> session_;
};

}  // namespace
}  // namespace lq::pipewire

// Succeeds without a server too: the result then reports that it is not running and keeps trying
// to connect.
std::unique_ptr<lq::AudioSystem> lq::makePipeWireAudioSystem(Scheduler& scheduler) {
    return std::make_unique<pipewire::PipeWireAudioSystem>(scheduler);
}
