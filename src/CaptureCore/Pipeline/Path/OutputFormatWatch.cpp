/*
 * Puts a listener on each format property of a device and its output streams, then reads the
 * format as the reference for later comparison. A failed registration undoes itself through
 * `removeOutputFormatListener`, which also ends a normal watch. Listeners that may still exist
 * stay in `registrations_` and mark the shared reusability, so that a later removal can retry
 * them.
 */
#include "CaptureCore/Pipeline/Path/OutputFormatWatch.h"

#include "CaptureCore/Devices/AudioQueries.h"
#include "CaptureCore/StatusChecks.h"

namespace lq {

OutputFormatWatch::OutputFormatWatch(AudioSystem& audio, PipelineReusability& reusability,
                                     std::function<void()> onChange)
    : audio_(audio), reusability_(reusability), onChange_(std::move(onChange)) {}

void OutputFormatWatch::registerOutputFormatListener(AudioObjectID device) {
    if (isInstalled())
        throw CapturePipelineError(CaptureStage::streamFormat, "output-format listener identity is already retained");
    // Read before any member changes, so that a throw here leaves the watch uninstalled.
    const AudioObjectList streams = readOutputStreams(audio_, device);
    device_ = device;
    // Lets a later removal tell whether the id still belongs to the same device.
    deviceUID_ = audio_.get(device, property::deviceUID).optional();

    add(device, property::nominalSampleRate);
    add(device, property::streamConfiguration(PropertyScope::output));
    add(device, property::streams(PropertyScope::output));
    for (const AudioObjectID stream : streams) {
        add(stream, property::virtualFormat);
        add(stream, property::physicalFormat);
    }

    // Read last, so that no change can fall between the reading and the listening.
    try {
        signature_ = readOutputFormatSignature(audio_, device);
    } catch (const CapturePipelineError&) {
        // A removal that is not confirmed is thrown in place of the reading error.
        if (const auto removalError = removeOutputFormatListener())
            throw *removalError;
        throw;
    }
}

std::optional<CapturePipelineError> OutputFormatWatch::removeOutputFormatListener() {
    std::optional<CapturePipelineError> error;
    for (auto newest = registrations_.rbegin(); newest != registrations_.rend(); ++newest) {
        Registration& registration = *newest;
        const AudioStatus status = registration.listener.remove();
        if (isRemoved(status))
            continue;
        // A listener whose object is gone has nothing left to be removed from, so it is given up
        // without an error.
        if (!registrationStillPresent(registration))
            registration.listener.abandon();
        else if (!error)
            error.emplace(CaptureStage::streamFormat,
                          withStatus("output-format listener removal was not confirmed", status));
    }
    std::erase_if(registrations_, [](const Registration& entry) { return !entry.listener.isRegistered(); });

    if (error) {
        // `device_` stays set here, so `isInstalled` remains true and a new registration is
        // refused until a removal succeeds.
        reusability_.markNotReusable(unreleasedObjectReason);
    } else {
        device_ = noAudioObject;
        signature_.reset();
    }
    return error;
}

void OutputFormatWatch::add(AudioObjectID object, PropertyAddress address) {
    // A missing property is no failure, so the number of registrations differs between devices.
    if (!audio_.has(object, address))
        return;
    PropertyListener listener(audio_);
    const AudioStatus status = listener.add(object, address, onChange_);
    if (status == AudioStatus::ok) {
        registrations_.push_back({object, std::move(listener)});
        return;
    }
    // Rolls back the whole watch, including listeners added before this one. `checkStatus` then
    // throws, as the status is known not to be ok.
    const bool isRolledBack = !removeOutputFormatListener();
    checkStatus(status, CaptureStage::streamFormat,
                isRolledBack ? "output-format listener registration failed"
                             : "output-format listener registration failed and rollback was not confirmed");
}

bool OutputFormatWatch::registrationStillPresent(const Registration& registration) const {
    // Only this status proves that the object is gone; after any other failed read it counts as
    // present.
    if (audio_.get(registration.object, property::objectClass).status() == AudioStatus::badObject)
        return false;
    // Ids can be reused, so the device must still carry the remembered UID. Without one to
    // compare, the listener counts as present.
    return !deviceUID_ || isStillOurs(audio_, device_, property::deviceUID, *deviceUID_);
}

}  // namespace lq
