#include "Lumaquintrel/Audio/AudioController.h"

#include "Lumaquintrel/Audio/ControllerDuties.h"

namespace lq {

// The other operations are in Operations/, one file to a topic.

AudioController::AudioController(Scheduler& scheduler, AudioSystem& audio, Preferences& preferences,
                                 AudioControllerOptions options, DesktopServices desktop)
    : duties_(std::make_unique<ControllerDuties>(scheduler, audio, preferences, std::move(options), std::move(desktop),
                                                 *this)) {}

AudioController::~AudioController() {
    shutdown();
}

Scheduler& AudioController::scheduler() const {
    return duties_->scheduler;
}

CapturePipeline& AudioController::pipeline() const {
    return duties_->pipeline;
}

const DesktopServices& AudioController::desktop() const {
    return duties_->desktop;
}

AudioStartResult AudioController::start(bool isUserRetry, bool accessIsProven) {
    return duties_->lifecycle.start(isUserRetry, accessIsProven);
}

void AudioController::checkAgain() {
    if (!preview().intercepts({RecordedPreviewAction::Kind::checkAgain}))
        start(true, false);
}

std::optional<std::string> AudioController::restartAudio() {
    if (preview().intercepts({RecordedPreviewAction::Kind::restartAudio}))
        return std::nullopt;
    return duties_->lifecycle.restart();
}

std::optional<std::string> AudioController::shutdown() {
    return duties_->lifecycle.shutdown();
}

void AudioController::systemWillSleep() {
    duties_->lifecycle.willSleep();
}

void AudioController::systemDidWake() {
    duties_->lifecycle.didWake();
}

void AudioController::openLink(const std::string& url) {
    if (!preview().intercepts({RecordedPreviewAction::Kind::openLink, url}) && desktop().openLink)
        desktop().openLink(url);
}

bool AudioController::recordsSystemDeviceWrites() const {
    return duties_->preview.isActive;
}

const std::vector<RecordedPreviewAction>& AudioController::recordedPreviewActions() const {
    return duties_->preview.actions;
}

PreviewRun& AudioController::preview() {
    return duties_->preview;
}

}  // namespace lq
