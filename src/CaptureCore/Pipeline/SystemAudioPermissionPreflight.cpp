/*
 * Holds a process tap for as long as the permission check lasts. The constructor looks up this
 * process, creates a global tap that leaves it out, and compares the tap's flags with those asked
 * for. The tap ID then says whether there is still something to destroy, for both removeTap() and
 * the destructor.
 */
#include "CaptureCore/Pipeline/SystemAudioPermissionPreflight.h"

#include "CaptureCore/StatusChecks.h"
#include "CaptureEvents/CapturePipelineError.h"

#include <tuple>

namespace lq {
namespace {

constexpr CaptureStage stage = CaptureStage::processTap;

TapDescription permissionCheckDescription(AudioSystem& audio) {
    const AudioObjectID ownProcess =
        checked(audio.processObject(audio.host().processID), stage, "own process lookup failed");
    if (ownProcess == noAudioObject)
        throw CapturePipelineError(stage, std::string(ownProcessUnavailableDetail));

    TapDescription description = TapDescription::globalExcluding({ownProcess});
    description.name = "Lumaquintrel permission check";
    return description;
}

}  // namespace

SystemAudioPermissionPreflight::SystemAudioPermissionPreflight(AudioSystem& audio) : audio_(audio) {
    const TapDescription description = permissionCheckDescription(audio);
    tapID_ = checked(audio.createProcessTap(description), stage, "permission-check tap creation failed");

    // Only a description that was read and differs is a failure; one that cannot be read is let
    // pass.
    if (const auto readBack = audio.get(tapID_, property::tapDescription);
        readBack && !readBack->hasFlagsOf(description)) {
        // The destructor does not run for an object whose constructor throws, so the tap has to go
        // here.
        std::ignore = audio.destroyProcessTap(tapID_);
        throw CapturePipelineError(stage, "permission-check tap flag regression");
    }
}

SystemAudioPermissionPreflight::~SystemAudioPermissionPreflight() {
    if (tapID_ != noAudioObject)
        std::ignore = audio_.destroyProcessTap(tapID_);
}

void SystemAudioPermissionPreflight::removeTap() {
    if (tapID_ == noAudioObject)
        return;
    // A throw here leaves the ID set, which is what lets the destructor try again.
    if (const AudioStatus status = audio_.destroyProcessTap(tapID_); !isRemoved(status))
        checkStatus(status, stage, "permission-check tap removal failed");
    tapID_ = noAudioObject;
}

}  // namespace lq
