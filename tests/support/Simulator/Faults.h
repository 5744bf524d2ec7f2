#pragma once

#include "Platform/Audio/AudioProperty.h"

#include <limits>
#include <optional>
#include <vector>

namespace lq {

/// The calls of `AudioSystem` that can fail.
enum class AudioCall {
    get,
    itemCount,
    set,
    processObject,
    addListener,
    removeListener,
    createProcessTap,
    destroyProcessTap,
    createAggregate,
    destroyAggregate,
    createIOProc,
    destroyIOProc,
    startIOProc,
    stopIOProc,
    switchOffOutputStreams,
};

/// One call that was made.
struct CallRecord {
    AudioCall call = AudioCall::get;
    AudioObjectID object = noAudioObject;  ///< What it was about: an IOProc's aggregate, a listener's object.
    std::optional<AudioObjectClass> objectClass;
    std::optional<PropertyAddress> property;
};

/// Makes the calls that match fail and do nothing: `{.call = AudioCall::startIOProc, .times = 1}`.
struct Fault {
    static constexpr int always = std::numeric_limits<int>::max();

    AudioCall call = AudioCall::get;
    /// Each of these three narrows the calls that match.
    std::optional<PropertyAddress> property;
    std::optional<AudioObjectID> object;
    std::optional<AudioObjectClass> objectClass;
    /// `ok` makes a call that is accepted and has no effect, such as a write that never lands.
    AudioStatus status = AudioStatus::unspecified;
    int after = 0;  ///< So many matching calls succeed first.
    int times = always;
};

/// Records each call and decides whether it fails.
class Faults {
public:
    void add(Fault fault) { faults_.push_back(fault); }
    void clear() { faults_.clear(); }

    /// The status of the first fault that strikes this call.
    [[nodiscard]] std::optional<AudioStatus> judge(const CallRecord& call);

    [[nodiscard]] const std::vector<CallRecord>& calls() const { return calls_; }
    void forgetCalls() { calls_.clear(); }

private:
    std::vector<Fault> faults_;
    std::vector<CallRecord> calls_;
};

}  // namespace lq
