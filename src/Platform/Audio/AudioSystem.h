#pragma once

#include "Platform/Audio/AggregateDescription.h"
#include "Platform/Audio/AudioProperty.h"
#include "Platform/Audio/HostIdentity.h"
#include "Platform/Audio/IOProc.h"
#include "Platform/Audio/ProcessInspector.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <type_traits>

namespace lq {

/// Never 0 for a listener that exists, and never used twice.
using ListenerID = std::uint64_t;

/// The system's sound, as objects with properties: devices and their streams, the processes that play, and the taps and
/// aggregates through which this process hears them and plays.
///
/// Every call is made on the main thread, is finished when it returns, and neither throws nor hangs. A call on an
/// object that does not exist fails with `badObject`. While there is no sound server the system object is the only
/// object, and reading it, writing it and creating anything fail with `notRunning`; listening to it works.
class AudioSystem {
public:
    AudioSystem() = default;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;
    /// Destroys the taps and aggregates that are left, so that every process is heard as before.
    virtual ~AudioSystem() = default;

    // Properties.

    template <typename Value>
    AudioResult<Value> get(AudioObjectID object, Property<Value> property) {
        auto result = readProperty(object, property);
        if (!result) {
            return result.status();
        }
        return std::get<Value>(*std::move(result));
    }

    template <typename Value>
    [[nodiscard]] AudioStatus set(AudioObjectID object, Property<Value> property, std::type_identity_t<Value> value) {
        return writeProperty(object, property, PropertyValue(std::in_place_type<Value>, std::move(value)));
    }

    [[nodiscard]] virtual bool has(AudioObjectID object, PropertyAddress address) = 0;

    /// The number of items in a property that is a list.
    virtual AudioResult<std::size_t> itemCount(AudioObjectID object, PropertyAddress address);

    /// The process object of `process`, or `noAudioObject` when it has none. This process has one while there is a
    /// server.
    virtual AudioResult<AudioObjectID> processObject(ProcessID process) = 0;

    // Listeners.

    /// Calls `onChange` after the property has changed: in a later turn of the main thread, never from inside a call.
    /// Changes in quick succession may be told once. A listener may add and remove listeners, also itself.
    virtual AudioResult<ListenerID> addListener(AudioObjectID object, PropertyAddress address,
                                                std::function<void()> onChange) = 0;

    /// Once `isRemoved` holds for the status the listener is never called again, not even for an earlier change.
    [[nodiscard]] virtual AudioStatus removeListener(ListenerID listener) = 0;

    // Taps and aggregates.

    /// Process objects in the description that no longer exist are harmless.
    virtual AudioResult<AudioObjectID> createProcessTap(const TapDescription& description) = 0;
    /// An aggregate that reads the tap keeps the stream, which is silent from then on.
    [[nodiscard]] virtual AudioStatus destroyProcessTap(AudioObjectID tap) = 0;

    /// The aggregate outlives its output device, but its IOProcs are then no longer called.
    virtual AudioResult<AudioObjectID> createAggregate(const AggregateDescription& description) = 0;
    /// Destroys its IOProcs too.
    [[nodiscard]] virtual AudioStatus destroyAggregate(AudioObjectID aggregate) = 0;

    // IOProcs. An aggregate has at most one.

    /// The IOProc is not called until it is started.
    virtual AudioResult<IOProcID> createIOProc(AudioObjectID aggregate, IOProc proc) = 0;
    /// `ok` confirms that the IOProc is not running and will never be called again.
    [[nodiscard]] virtual AudioStatus destroyIOProc(AudioObjectID aggregate, IOProcID proc) = 0;

    /// Calls begin without the main thread's help, so a caller may block while it waits for the first.
    [[nodiscard]] virtual AudioStatus startIOProc(AudioObjectID aggregate, IOProcID proc) = 0;
    [[nodiscard]] virtual AudioStatus stopIOProc(AudioObjectID aggregate, IOProcID proc) = 0;

    /// For an IOProc that only listens, before it is started: its output buffers have no data and nothing is played.
    [[nodiscard]] virtual AudioStatus switchOffOutputStreams(AudioObjectID aggregate, IOProcID proc) = 0;

    // Identity.

    [[nodiscard]] virtual const HostIdentity& host() const = 0;
    /// Another running copy of this application that has the nodes of a path on the server, made before this copy's
    /// first, if there is one. Two copies would each equalize what the other already had; of copies started at the
    /// same moment, each names the same one, once each has its own nodes there.
    [[nodiscard]] virtual std::optional<ProcessID> anotherCopy() { return std::nullopt; }
    [[nodiscard]] virtual const ProcessInspector& processInspector() const = 0;

protected:
    /// The value holds the type that the address has in `property`.
    virtual AudioResult<PropertyValue> readProperty(AudioObjectID object, PropertyAddress address) = 0;
    virtual AudioStatus writeProperty(AudioObjectID object, PropertyAddress address, const PropertyValue& value) = 0;
};

}  // namespace lq
