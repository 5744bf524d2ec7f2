/*
 * Watches an output device through property listeners and reports when a route built for it can no
 * longer go on. Registering finds the device by its UID, notes its ID and format, and adds the
 * listeners. Each notification then compares the present state with that note, and calls the owner
 * only if they differ. The note exists only from a completed registration to the next removal, and
 * without it notifications are ignored.
 */
#include "CaptureCore/Routes/RouteLossWatch.h"

#include "CaptureCore/StatusChecks.h"
#include "CaptureEvents/CapturePipelineError.h"

#include <fmt/core.h>

namespace lq {
namespace {

constexpr auto stage = RouteStage::destinationDevice;

std::optional<RouteDestinationSignature> destinationFormatSignature(AudioSystem& audio, AudioObjectID device) {
    const auto rate = audio.get(device, property::nominalSampleRate);
    const auto channelCounts = audio.get(device, property::streamConfiguration(PropertyScope::output));
    if (!rate || !channelCounts)
        return std::nullopt;
    return RouteDestinationSignature{*rate, *channelCounts};
}

}  // namespace

RouteLossWatch::RouteLossWatch(AudioSystem& audio, RouteDestination destination, std::function<void()> onLost)
    : audio_(audio), destination_(std::move(destination)), onLost_(std::move(onLost)) {}

void RouteLossWatch::registerRouteLostListener() {
    // Leftovers of an unconfirmed removal block a new registration until a further removal has
    // cleared them.
    if (!registrations_.empty())
        throw RoutePipelineError(stage, "route-lost listener identity is already retained");
    const AudioObjectID device = destinationDeviceID();
    const auto signature = destinationFormatSignature(audio_, device);
    if (!signature)
        throw RoutePipelineError(stage,
                                 fmt::format("destination {}'s format signature is unreadable", destination_.name));

    listenTo(device, property::isAlive);
    listenTo(device, property::nominalSampleRate);
    listenTo(device, property::streamConfiguration(PropertyScope::output));
    listenTo(device, property::streams(PropertyScope::output));
    // The streams have format properties of their own, so they are listened to as well. A list
    // that cannot be read counts as empty.
    for (const AudioObjectID stream : audio_.get(device, property::streams(PropertyScope::output)).valueOr({})) {
        listenTo(stream, property::virtualFormat);
        listenTo(stream, property::physicalFormat);
    }
    watched_ = Watched{device, *signature};
}

std::optional<RoutePipelineError> RouteLossWatch::removeRouteLostListener() {
    // Dropped first, so that a listener that would not go finds nothing to compare and cannot
    // reach the owner.
    watched_.reset();
    std::optional<RoutePipelineError> error;
    for (auto newest = registrations_.rbegin(); newest != registrations_.rend(); ++newest) {
        PropertyListener& registration = *newest;
        if (const AudioStatus status = registration.remove(); !isRemoved(status) && !error)
            error.emplace(stage, withStatus("route-lost listener removal was not confirmed", status));
    }
    std::erase_if(registrations_, [](const PropertyListener& registration) { return !registration.isRegistered(); });
    return error;
}

AudioObjectID RouteLossWatch::destinationDeviceID() const {
    const auto devices = audio_.get(systemAudioObject, property::devices);
    if (!devices)
        throw RoutePipelineError(stage, "device list is unreadable");
    for (const AudioObjectID device : *devices) {
        // A UID that cannot be read gives no value, which equals no string, so that device is
        // passed over.
        if (audio_.get(device, property::deviceUID).optional() == destination_.uid)
            return device;
    }
    throw RoutePipelineError(stage,
                             fmt::format("destination {} ({}) is not present", destination_.name, destination_.uid));
}

void RouteLossWatch::listenTo(AudioObjectID object, PropertyAddress address) {
    if (!audio_.has(object, address))
        return;
    PropertyListener listener(audio_);
    const AudioStatus status = listener.add(object, address, [this] { checkRouteLost(); });
    if (status != AudioStatus::ok) {
        // Takes back the listeners added so far. An error from this is dropped in favour of the
        // registration failure.
        removeRouteLostListener();
        throw RoutePipelineError(stage, withStatus("route-lost listener registration failed", status));
    }
    registrations_.push_back(std::move(listener));
}

// One change can set off several listeners. Once the owner has removed them in its callback, the
// calls still to come end at the empty note.
void RouteLossWatch::checkRouteLost() const {
    if (!watched_ || isUnchanged(*watched_))
        return;
    const auto onLost = onLost_;  // The call may destroy the watch.
    onLost();
}

// The present state decides, not the notification: a rate that went from 48000 to 44100 and is
// back at 48000 when this runs counts as unchanged.
bool RouteLossWatch::isUnchanged(const Watched& watched) const {
    try {
        // A destination that went and is already back has another ID, and the aggregate no longer plays on it.
        return destinationDeviceID() == watched.device &&
               audio_.get(watched.device, property::isAlive).valueOr(false) &&
               destinationFormatSignature(audio_, watched.device) == watched.signature;
    } catch (const RoutePipelineError&) {
        // A missing device and an unreadable device list both count as a loss.
        return false;
    }
}

}  // namespace lq
