/*
 * Copies the pipeline's state into the shared `path` and passes the news on in a fixed order:
 * diagnostics, curve, sound health, notice, and last the status signal. A permission found to be
 * missing takes the same route. The notice can be held back by a count, and dropping a hold tries
 * it again.
 */
#include "Lumaquintrel/Audio/Status/StatusRefresh.h"

#include "CaptureCore/Pipeline/CapturePipeline.h"
#include "Lumaquintrel/Audio/AudioControllerSignals.h"
#include "Lumaquintrel/Audio/Curve/Auditions.h"
#include "Lumaquintrel/Audio/Curve/EqualizerProcessor.h"
#include "Lumaquintrel/Audio/Curve/SoundCurve.h"
#include "Lumaquintrel/Audio/PreviewRun.h"
#include "Lumaquintrel/Audio/Status/AudioAccess.h"
#include "Lumaquintrel/Audio/Status/DiagnosticsRecord.h"
#include "Lumaquintrel/Audio/Status/SoundHealth.h"
#include "Lumaquintrel/Audio/Status/StatusBoard.h"

#include <tuple>

namespace lq {

namespace {

// The tie holds references, so both snapshots must live until the comparison is done.
auto outputOf(const CaptureSnapshot& path) {
    return std::tie(path.deviceUID, path.deviceName, path.sampleRate, path.channelCount);
}

}  // namespace

void StatusRefresh::refreshDevice() {
    CaptureSnapshot& path = parts_.path;
    // The old snapshot is kept because `path` is overwritten here and the output is compared
    // further down.
    const CaptureSnapshot before = std::exchange(path, parts_.pipeline.snapshot());
    // The pipeline counts the channels of every bus.
    if (path.channelCount > 0 && parts_.processor.cascade())
        path.channelCount = parts_.processor.cascade()->channelCount();
    parts_.diagnostics.follow(path);

    parts_.curve.followOutput();
    // A change in any other field of the snapshot does not raise this signal.
    if (outputOf(path) != outputOf(before))
        signals_.devicesChanged();
    refreshSoundHealth();
    refreshNotice();
    signals_.statusChanged();
}

void StatusRefresh::refreshSoundHealth() {
    // While a preview is active `record` is not called at all. It gets a new snapshot, with the
    // pipeline's own channel count and not the one put into `path`.
    if (!parts_.preview.isActive && parts_.health.record(parts_.pipeline.snapshot(), parts_.scheduler.wallTime()))
        signals_.statusChanged();
}

void StatusRefresh::markPermissionNeeded() {
    parts_.access.cancelCheck();
    // Set before the refresh, so that listeners to its closing signal already find the permission
    // as required.
    parts_.access.permission = SystemAudioPermissionState::required;
    refreshDevice();
}

void StatusRefresh::refreshNotice() {
    if (noticeHoldCount_ > 0)
        return;
    parts_.board.refresh();
    // Auditions are ended just while the equalizer is paused, and the curve is applied again only
    // if `endAll` returns true.
    if (parts_.board.isEqualizerPaused() && parts_.auditions.endAll())
        parts_.curve.applyCurve();
}

Subscription StatusRefresh::holdNotice() {
    ++noticeHoldCount_;
    // The callback uses `this`, so a hold must not outlast this object. With two holds, dropping
    // the first leaves the count at 1 and the refresh returns at once; dropping the second lets it
    // run.
    return Subscription([this] {
        --noticeHoldCount_;
        refreshNotice();
    });
}

}  // namespace lq
