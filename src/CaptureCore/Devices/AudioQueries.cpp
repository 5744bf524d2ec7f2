/*
 * Asks the audio system about single devices, taps and processes, and turns its status results
 * into one of two forms. Queries needed to build the audio path go through `checked` and throw
 * with the stage that failed. The others turn a failure into an empty optional, a fallback size or
 * a cautious answer, so that a teardown can carry on.
 */
#include "CaptureCore/Devices/AudioQueries.h"

#include "CaptureCore/Render/RenderLayout.h"
#include "CaptureCore/StatusChecks.h"
#include "CaptureEvents/CapturePipelineError.h"
#include "Platform/Text/Folding.h"

#include <algorithm>
#include <utility>

namespace lq {

OutputDevice readDefaultOutputDevice(AudioSystem& audio) {
    const AudioObjectID id = checked(audio.get(systemAudioObject, property::defaultOutputDevice),
                                     CaptureStage::defaultOutput, "default output query failed");
    // A query can succeed and still name no object, so this is tested apart from the status.
    if (id == noAudioObject) {
        throw CapturePipelineError{CaptureStage::defaultOutput, "no default output device"};
    }
    // These are separate queries after the first, so a device that disappears in between makes
    // them throw.
    std::string uid = readStringProperty(audio, id, property::deviceUID);
    std::string name = readStringProperty(audio, id, property::name);
    return {id, std::move(uid), std::move(name)};
}

std::optional<OutputDevice> findDefaultOutputDevice(AudioSystem& audio) {
    try {
        return readDefaultOutputDevice(audio);
    } catch (const CapturePipelineError&) {
        // Only pipeline errors become none; an exception of another type still passes through.
        return std::nullopt;
    }
}

bool isAudioServiceAway(AudioSystem& audio) {
    // Only the status counts here. Any other failure answers false, as does a successful read that
    // finds no default device.
    return audio.get(systemAudioObject, property::defaultOutputDevice).status() == AudioStatus::notRunning;
}

AudioObjectID ownProcessObject(AudioSystem& audio) {
    const AudioObjectID object = checked(audio.processObject(audio.host().processID), CaptureStage::processTap,
                                         "could not exclude own audio process");
    // Going on with no object would leave the tap without a process to exclude, so this is an
    // error even though the query itself succeeded.
    if (object == noAudioObject) {
        throw CapturePipelineError{CaptureStage::processTap, std::string{ownProcessUnavailableDetail}};
    }
    return object;
}

std::string readStringProperty(AudioSystem& audio, AudioObjectID object, Property<std::string> which) {
    // The stage in the error follows from the property: a device UID is reported under the default
    // output, any other text under the aggregate.
    const auto stage =
        which.selector == PropertySelector::deviceUID ? CaptureStage::defaultOutput : CaptureStage::aggregate;
    return checked(audio.get(object, which), stage, "string property query failed");
}

std::optional<std::uint32_t> readUInt32Property(AudioSystem& audio, AudioObjectID object,
                                                Property<std::uint32_t> which) {
    return audio.get(object, which).optional();
}

int readCapacityFrames(AudioSystem& audio, AudioObjectID aggregate) {
    // A failed read counts as 0 and is then raised to the minimum: 512 frames give 4096, and 8192
    // stay 8192.
    const auto frames = static_cast<int>(audio.get(aggregate, property::bufferFrameSize).valueOr(0));
    return std::max(frames, RenderLayout::minimumCapacityFrames);
}

std::optional<std::vector<std::string>> readAggregateTapList(AudioSystem& audio, AudioObjectID aggregate) {
    // None means that the list could not be read; an empty list means that it was read and holds
    // no taps.
    return audio.get(aggregate, property::tapList).optional();
}

std::optional<std::set<AudioObjectID>> readTapProcessSet(AudioSystem& audio, AudioObjectID tap) {
    const auto description = audio.get(tap, property::tapDescription);
    if (!description) {
        return std::nullopt;
    }
    // As a set, the processes can be compared without regard to their order or to repeats.
    return std::set<AudioObjectID>{description->processes.begin(), description->processes.end()};
}

bool isSameUID(std::string_view first, std::string_view second) {
    return equalsIgnoringCase(first, second);
}

bool isStillOurs(AudioSystem& audio, AudioObjectID object, Property<std::string> uidProperty, std::string_view uid) {
    const auto found = audio.get(object, uidProperty);
    // A UID that was read settles the matter, which tells apart an ID that was given to a new
    // object. Without one, only `badObject` shows that the object is gone; any other failed status
    // answers true.
    return found ? isSameUID(*found, uid) : found.status() != AudioStatus::badObject;
}

}  // namespace lq
