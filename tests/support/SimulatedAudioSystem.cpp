/*
 * Carries out the audio system's calls on a simulated world in memory, where a test can also make
 * them fail, delay them or falsify what they read. A call normally passes through `faultOf` first,
 * which can replace its result, and only then looks at or changes `world_`. The sound engine, the
 * listeners and the inspector work on that same world, so a change made here reaches them without
 * being copied. Methods that add, remove or switch objects finish with `world_.update()`, after
 * their own changes are complete.
 */
#include "support/SimulatedAudioSystem.h"

#include "Platform/Runtime/ApplicationIdentity.h"
#include "support/Simulator/SimulatedProperties.h"

#include <fmt/core.h>

#include <algorithm>

namespace lq {
namespace {

// Copies in ascending order of ID, so a test can keep the result while the world goes on changing.
template <typename Object>
std::vector<Object> valuesOf(const std::map<AudioObjectID, Object>& objects) {
    std::vector<Object> values;
    values.reserve(objects.size());
    for (const auto& [id, object] : objects)
        values.push_back(object);
    return values;
}

}  // namespace

SimulatedAudioSystem::SimulatedAudioSystem(VirtualScheduler& scheduler) : world_(scheduler) {
    const std::string identifier(applicationIdentifier);
    // This launch has to be the first one, because `ownProcess` takes the front of `knownApps` for
    // this process.
    host_ = {.processID = launch(identifier).processID(),
             .bundleIdentifier = identifier,
             .launchServicesIdentifier = identifier,
             .bundlePath = SimulatedInspector::bundlePath(identifier),
             .operatingSystemVersion = "Simulated 1.0"};
}

// The world.

SimulatedDevice& SimulatedAudioSystem::plugIn(DeviceDescription description) {
    SimulatedDevice& device = world_.knownDevices.emplace_back(world_, std::move(description));
    device.plugIn();
    return device;
}

SimulatedApp& SimulatedAudioSystem::launch(const std::string& bundleIdentifier) {
    // The part after the last dot: "org.example.Player" gives "Player". Without a dot `rfind`
    // returns `npos`, which plus 1 is 0, so the whole identifier is the name.
    const std::string name = bundleIdentifier.substr(bundleIdentifier.rfind('.') + 1);
    return launchProcess({.name = name,
                          .bundleID = bundleIdentifier,
                          .executablePath = SimulatedInspector::bundlePath(bundleIdentifier) + "/bin/" + name});
}

SimulatedApp& SimulatedAudioSystem::launchHelperOf(const SimulatedApp& app) {
    return launchProcess(
        {.name = "Helper", .executablePath = "/usr/libexec/helper", .responsibleProcess = app.processID()});
}

SimulatedApp& SimulatedAudioSystem::launchProcess(ProcessDescription description) {
    // Zero means that the caller chose no ID. The counter starts at 1000, so the first process to
    // be numbered gets 1001.
    if (description.processID == 0)
        description.processID = ++lastProcessID_;
    SimulatedApp& app = world_.knownApps.emplace_back(world_, std::move(description));
    world_.update();
    return app;
}

void SimulatedAudioSystem::addSoundEffectsRole(float alertVolume) {
    world_.alertVolume = alertVolume;
    world_.update();
}

void SimulatedAudioSystem::keepIdleAggregatesRunning() {
    world_.keepsIdleAggregatesRunning = true;
    world_.update();
}

void SimulatedAudioSystem::fastForward(Duration duration) {
    // Set only for this advance, so that cycles before and after it are mixed in full.
    engine_.isSkimming = true;
    world_.scheduler.advance(duration);
    engine_.isSkimming = false;
}

// Misfortunes.

void SimulatedAudioSystem::clearFaults() {
    // Permission, stalls and deaf taps are kept elsewhere and stay as they are.
    faults_.clear();
    lies_.clear();
}

void SimulatedAudioSystem::setPermission(Permission permission) {
    permission_ = permission;
    // Covers taps that exist already, also when permission is refused. Only `refused` makes
    // `createProcessTap` fail; `revoked` lets it succeed and leaves the silence to the engine.
    engine_.areTapsDeaf = permission != Permission::granted;
}

void SimulatedAudioSystem::stopService() {
    // Writes that have not landed are dropped first, since the objects they were meant for are
    // about to go.
    pendingWrites_.clear();
    world_.isServiceRunning = false;
    world_.update();
}

void SimulatedAudioSystem::startService() {
    world_.isServiceRunning = true;
    // Listeners are told in a later turn, so by the time they hear of the restart the update below
    // has already run.
    announce(systemAudioObject, property::serviceRestarted);
    world_.update();
}

void SimulatedAudioSystem::restartService() {
    stopService();
    startService();
}

void SimulatedAudioSystem::lose(AudioObjectID object) {
    world_.remove(object);
    world_.update();
}

void SimulatedAudioSystem::giveToStranger(AudioObjectID object) {
    const std::string uid = fmt::format("stranger-{}", object);
    const bool isTap = world_.taps.contains(object);
    // Read before the removal, which takes the aggregate's entry away. `at` throws when the object
    // is neither a tap nor an aggregate.
    const SimulatedDevice* device = isTap ? nullptr : world_.aggregates.at(object).device;
    world_.remove(object);
    // The entry goes back under the same ID but with another UID, such as "stranger-42" for object
    // 42, so only a look at the UID tells that the object has changed hands. The world is updated
    // once, after the swap.
    if (isTap)
        world_.taps[object] = {.id = object, .uid = uid, .description = {.name = "Stranger"}};
    else
        world_.aggregates[object] = {.id = object, .description = {.uid = uid, .name = "Stranger"}, .device = device};
    world_.update();
}

void SimulatedAudioSystem::stallCurrentAggregates() {
    for (auto& [id, aggregate] : world_.aggregates)
        aggregate.isStalled = true;
}

void SimulatedAudioSystem::deafenCurrentTaps() {
    // A mark on each tap, separate from the engine's `areTapsDeaf`, so granting permission again
    // does not bring these back.
    for (auto& [id, tap] : world_.taps)
        tap.isDeaf = true;
}

void SimulatedAudioSystem::dropCycle() {
    // The earlier state is put back afterwards, so a dropout in the middle of a longer stall does
    // not end that stall.
    const bool wasStalled = std::exchange(engine_.isStalled, true);
    world_.scheduler.advance(SoundEngine::cycleLength);
    engine_.isStalled = wasStalled;
}

// What the code under test has done.

std::vector<SimulatedTap> SimulatedAudioSystem::taps() const {
    return valuesOf(world_.taps);
}

std::vector<SimulatedAggregate> SimulatedAudioSystem::aggregates() const {
    return valuesOf(world_.aggregates);
}

int SimulatedAudioSystem::callCount(AudioCall call) const {
    return static_cast<int>(std::ranges::count(calls(), call, &CallRecord::call));
}

// Properties and listeners.

bool SimulatedAudioSystem::has(AudioObjectID object, PropertyAddress address) {
    // Asks without going through `faultOf`, so the question cannot be made to fail and is not
    // among the recorded calls. A misreported property counts as present.
    return static_cast<bool>(reportedValue(object, address));
}

AudioResult<std::size_t> SimulatedAudioSystem::itemCount(AudioObjectID object, PropertyAddress address) {
    if (const auto fault = faultOf(AudioCall::itemCount, object, address))
        return *fault;
    // Counting reads the property, and that read is not a call of its own that could fail.
    isCountingItems_ = true;
    auto count = AudioSystem::itemCount(object, address);
    // Left set, it would exempt later reads from their faults.
    isCountingItems_ = false;
    return count;
}

AudioResult<PropertyValue> SimulatedAudioSystem::readProperty(AudioObjectID object, PropertyAddress address) {
    // A read on behalf of `itemCount` skips the fault check, which was already made there under
    // the name of the count.
    if (const auto fault = isCountingItems_ ? std::nullopt : faultOf(AudioCall::get, object, address))
        return *fault;
    return reportedValue(object, address);
}

AudioResult<PropertyValue> SimulatedAudioSystem::reportedValue(AudioObjectID object, PropertyAddress address) const {
    // `misreport` puts new entries at the front, so the latest one that fits wins. An entry
    // without an object fits any object, because `value_or` then compares the object with itself.
    const auto lie = std::ranges::find_if(
        lies_, [&](const Lie& each) { return each.address == address && each.object.value_or(object) == object; });
    // An object that is gone is not lied about: it gets the answer that the world gives for it.
    if (lie != lies_.end() && exists(object))
        return lie->value;
    return readSimulatedProperty(world_, object, address);
}

AudioStatus SimulatedAudioSystem::writeProperty(AudioObjectID object, PropertyAddress address,
                                                const PropertyValue& value) {
    if (const auto fault = faultOf(AudioCall::set, object, address))
        return *fault;
    // Checks the write and returns the change without making it, so an invalid write is refused at
    // once, even when a valid one would land later.
    const auto change = prepareSimulatedWrite(world_, object, address, value);
    if (!change)
        return change.status();
    // A float is taken for a volume and applied now. Other values wait for `writeDelay_`, yet the
    // caller gets `ok` immediately, and reading back in the same turn still shows the old value.
    const bool isVolume = std::holds_alternative<float>(value);
    if (isVolume)
        (*change)();
    else
        pendingWrites_.push_back(world_.scheduler.hardwareAfter(writeDelay_, *change));
    return AudioStatus::ok;
}

AudioResult<AudioObjectID> SimulatedAudioSystem::processObject(ProcessID process) {
    if (const auto fault = faultOf(AudioCall::processObject))
        return *fault;
    for (const auto& [id, app] : world_.processes) {
        if (app->processID() == process)
            return id;
    }
    // An unknown process is a successful answer without an object, not an error, so callers have
    // to check the value as well as the status.
    return noAudioObject;
}

AudioResult<ListenerID> SimulatedAudioSystem::addListener(AudioObjectID object, PropertyAddress address,
                                                          std::function<void()> onChange) {
    if (const auto fault = faultOf(AudioCall::addListener, object, address))
        return *fault;
    return listeners_.add(object, address, std::move(onChange));
}

AudioStatus SimulatedAudioSystem::removeListener(ListenerID listener) {
    // Looked up before the removal, because faults are judged by object and address. A listener
    // that is not known skips the fault check.
    const auto subject = listeners_.subjectOf(listener);
    const auto fault = subject ? faultOf(AudioCall::removeListener, subject->first, subject->second) : std::nullopt;
    // A fault that says the object is gone still removes the listener, and its status is what the
    // caller gets. After another fault the listener stays registered and goes on being counted.
    if (fault && !isRemoved(*fault))
        return *fault;
    const AudioStatus status = listeners_.remove(listener);
    return fault.value_or(status);
}

// Taps, aggregates and IOProcs.

AudioResult<AudioObjectID> SimulatedAudioSystem::createProcessTap(const TapDescription& description) {
    if (const auto fault = faultOf(AudioCall::createProcessTap))
        return *fault;
    // The service is checked before permission, so with both against it the caller sees
    // `notRunning`.
    if (!world_.isServiceRunning)
        return AudioStatus::notRunning;
    if (permission_ == Permission::refused)
        return AudioStatus::permissionDenied;
    const AudioObjectID id = world_.newObjectID();
    // Counts only taps that were really made, starting at "tap-1". `anotherCopy` compares the same
    // counter with its threshold, so a failed attempt does not reveal the other copy.
    world_.taps[id] = {.id = id, .uid = fmt::format("tap-{}", ++tapsCreated_), .description = description};
    world_.update();
    return id;
}

AudioStatus SimulatedAudioSystem::destroyProcessTap(AudioObjectID tap) {
    return destroy(AudioCall::destroyProcessTap, tap, AudioObjectClass::tap);
}

AudioResult<AudioObjectID> SimulatedAudioSystem::createAggregate(const AggregateDescription& description) {
    if (const auto fault = faultOf(AudioCall::createAggregate))
        return *fault;
    if (!world_.isServiceRunning)
        return AudioStatus::notRunning;
    const SimulatedDevice* device = world_.deviceWithUID(description.mainSubDeviceUID);
    const bool isUIDTaken = std::ranges::any_of(
        world_.aggregates, [&](const auto& entry) { return entry.second.description.uid == description.uid; });
    // The main device must exist and have output channels, and no living aggregate may have the
    // same UID. Once the old aggregate is destroyed, its UID can be used again.
    if (!device || device->channelCount(PropertyScope::output) == 0 || isUIDTaken)
        return AudioStatus::illegalOperation;

    const AudioObjectID id = world_.newObjectID();
    SimulatedAggregate& aggregate = world_.aggregates[id] = {.id = id, .description = description, .device = device};
    // UIDs of taps that do not exist are dropped without an error, so an aggregate can be created
    // with fewer taps than were asked for, or with none.
    std::erase_if(aggregate.description.tapUIDs,
                  [this](const std::string& uid) { return world_.tapWithUID(uid) == nullptr; });
    // One input stream for each tap that is left, numbered without gaps: if the second of three
    // UIDs is unknown, the other two get positions 0 and 1.
    for (std::uint32_t position = 0; position < aggregate.description.tapUIDs.size(); ++position)
        world_.streams.emplace(world_.newObjectID(), SimulatedStream{id, device, PropertyScope::input, position});
    world_.update();
    return id;
}

AudioStatus SimulatedAudioSystem::destroyAggregate(AudioObjectID aggregate) {
    return destroy(AudioCall::destroyAggregate, aggregate, AudioObjectClass::aggregate);
}

AudioResult<IOProcID> SimulatedAudioSystem::createIOProc(AudioObjectID aggregate, IOProc proc) {
    if (const auto fault = faultOf(AudioCall::createIOProc, aggregate))
        return *fault;
    const auto found = world_.aggregates.find(aggregate);
    if (found == world_.aggregates.end())
        return AudioStatus::badObject;
    // An aggregate holds one IOProc at a time. `destroyIOProc` empties the place for the next.
    if (found->second.proc)
        return AudioStatus::illegalOperation;
    // IDs go on counting across all aggregates, so the ID of a destroyed IOProc does not match its
    // successor on the same aggregate.
    found->second.proc = SimulatedIOProc{.id = ++lastIOProcID_, .call = std::move(proc)};
    return lastIOProcID_;
}

AudioStatus SimulatedAudioSystem::destroyIOProc(AudioObjectID aggregate, IOProcID proc) {
    return changeIOProc(AudioCall::destroyIOProc, aggregate, proc, [](auto& state) { state.reset(); });
}

AudioStatus SimulatedAudioSystem::startIOProc(AudioObjectID aggregate, IOProcID proc) {
    // Can use `state` without a check, because `changeIOProc` calls this only when the IOProc is
    // there and its ID matches.
    return changeIOProc(AudioCall::startIOProc, aggregate, proc, [](auto& state) { state->isStarted = true; });
}

AudioStatus SimulatedAudioSystem::stopIOProc(AudioObjectID aggregate, IOProcID proc) {
    return changeIOProc(AudioCall::stopIOProc, aggregate, proc, [](auto& state) { state->isStarted = false; });
}

AudioStatus SimulatedAudioSystem::switchOffOutputStreams(AudioObjectID aggregate, IOProcID proc) {
    // Stopping and starting leave this alone, so the outputs stay off for that IOProc.
    return changeIOProc(AudioCall::switchOffOutputStreams, aggregate, proc,
                        [](auto& state) { state->playsOutput = false; });
}

std::optional<AudioStatus> SimulatedAudioSystem::faultOf(AudioCall call, AudioObjectID object,
                                                         std::optional<PropertyAddress> address) {
    // The class is looked up at the moment of the call, before the call changes anything, so it is
    // still known for an object that is about to be destroyed.
    return faults_.judge({call, object, world_.classOf(object), address});
}

AudioStatus SimulatedAudioSystem::destroy(AudioCall call, AudioObjectID object, AudioObjectClass expected) {
    const auto fault = faultOf(call, object);
    // The class has to match too: the ID of a tap given to `destroyAggregate` yields `badObject`,
    // and the tap stays.
    const bool isThere = world_.classOf(object) == expected;
    // A status that says "gone" has to be true.
    if (isThere && (!fault || isRemoved(*fault)))
        lose(object);
    // A fault decides the status even when the object was not there. With any fault other than
    // "gone" the object lives on, and the caller still has it to destroy.
    return fault.value_or(isThere ? AudioStatus::ok : AudioStatus::badObject);
}

AudioStatus SimulatedAudioSystem::changeIOProc(AudioCall call, AudioObjectID aggregate, IOProcID proc,
                                               const std::function<void(std::optional<SimulatedIOProc>&)>& change) {
    const auto fault = faultOf(call, aggregate);
    const auto found = world_.aggregates.find(aggregate);
    const bool isThere = found != world_.aggregates.end() && found->second.proc && found->second.proc->id == proc;
    // Only destroying has an effect despite a fault, and only when the fault says "gone". A start
    // or stop that fails leaves the IOProc as it was.
    if (isThere && (!fault || (call == AudioCall::destroyIOProc && isRemoved(*fault)))) {
        change(found->second.proc);
        world_.update();
    }
    return fault.value_or(isThere ? AudioStatus::ok : AudioStatus::badObject);
}

}  // namespace lq
