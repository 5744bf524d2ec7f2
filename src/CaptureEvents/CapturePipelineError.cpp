/*
 * Builds the error value of a failed stage and derives its texts from two members: `description`
 * joins the stage's title with the detail for logs, while `userMessage` looks at the stage alone.
 * `isPermissionDenial` reads the wording of the detail, so changing a detail's text can change how
 * a tap failure is classified.
 */
#include "CaptureEvents/CapturePipelineError.h"

#include <fmt/core.h>

#include <utility>

namespace lq {

CapturePipelineError::CapturePipelineError(CaptureStage failedStage, std::string failureDetail,
                                           std::optional<UnsupportedOutput> unsupported)
    : stage(failedStage), detail(std::move(failureDetail)), unsupportedOutput(unsupported) {}

std::string CapturePipelineError::description() const {
    return fmt::format("{}: {}", title(stage), detail);
}

std::string_view CapturePipelineError::userMessage() const {
    switch (stage) {
    case CaptureStage::bundleIdentity:
        return "macOS could not identify Lumaquintrel. Moving it to your Applications folder usually fixes this.";
    case CaptureStage::defaultOutput: return "Lumaquintrel could not read your Mac’s current output device.";
    case CaptureStage::processTap: return "Lumaquintrel could not open the system audio tap.";
    case CaptureStage::aggregate: return "Lumaquintrel could not take over your Mac’s audio output.";
    case CaptureStage::mixerTopology:
    case CaptureStage::mixerBuses:
    case CaptureStage::ioProc: return "Lumaquintrel could not start processing audio on this device.";
    case CaptureStage::streamFormat: return "Your output device is using an audio format Lumaquintrel cannot process.";
    case CaptureStage::settingsStore: return "Lumaquintrel could not read your saved settings.";
    case CaptureStage::nonZeroInput:
    case CaptureStage::dropoutCounter:
    case CaptureStage::deviceRebuild:
    // These stages have no sentence of their own and fall through to the general one below.
    // Without a `default`, the compiler can warn when a new stage is not handled.
    case CaptureStage::teardown: break;
    }
    return "Lumaquintrel could not start processing your Mac’s audio.";
}

bool CapturePipelineError::isPermissionDenial() const {
    // The first text may stand anywhere in the detail, but the second must be the whole of it: a
    // detail that `withStatus` has given a status suffix would not match.
    return stage == CaptureStage::processTap && detail.find("flag regression") == std::string::npos &&
           detail != ownProcessUnavailableDetail;
}

// Written out because `std::exception` has no `==`, which would leave a defaulted comparison
// deleted.
bool CapturePipelineError::operator==(const CapturePipelineError& other) const {
    return stage == other.stage && detail == other.detail && unsupportedOutput == other.unsupportedOutput;
}

}  // namespace lq
