/*
 * Runs the IOProc on the aggregate and carries settings and counts between the main thread and the
 * storage that it renders from. Each install makes fresh counters and storage, and `removeIOProc`
 * adds the counters to the running totals. It must run between two installs, because an install
 * overwrites the previous ID and counters.
 */
#include "CaptureCore/Pipeline/Path/PathRenderer.h"

#include "CaptureCore/StatusChecks.h"

#include <utility>

namespace lq {

void PathRenderer::installIOProc(const RenderLayout& layout, CaptureRenderHook hook) {
    counters_ = std::make_shared<CaptureCounters>();
    counters_->renderFaultBell = renderFaultBell_;
    storage_ = std::make_shared<IOProcStorage>(layout, counters_, std::move(hook));
    storage_->mixerProbe().setSoundBell(mixerSoundBell_);
    // Armed before the IOProc exists, so its first cycle already sees the consumers and the
    // threshold kept from earlier paths.
    armEnergy();

    const AudioObjectID aggregate = objects_.aggregateID();
    IOProc render = [storage = storage_](const IOCycle& cycle) { storage->render(cycle); };
    ioProcID_ =
        checked(audio_.createIOProc(aggregate, std::move(render)), CaptureStage::ioProc, "IOProc creation failed");
    // `ioProcID_` is already set here, so when the start fails, `removeIOProc` still finds the
    // IOProc to destroy.
    checkStatus(audio_.startIOProc(aggregate, *ioProcID_), CaptureStage::ioProc, "AudioDeviceStart failed");
}

PathRenderer::Removal PathRenderer::removeIOProc() {
    Removal removal;
    if (const auto proc = std::exchange(ioProcID_, std::nullopt)) {
        // If the ID no longer names our aggregate, nothing is stopped or destroyed through it; the
        // storage is only counted as abandoned.
        if (objects_.aggregateIsOurs())
            removal = stopAndDestroy(*proc);
        else
            ++abandonedRenderStorageCount_;
    }
    // Must precede the reset, since `totals` adds the live counters. With 100 accumulated and 40
    // live, 140 is kept.
    accumulatedCounters_ = totals();
    counters_.reset();
    storage_.reset();
    return removal;
}

PathRenderer::Removal PathRenderer::stopAndDestroy(IOProcID proc) {
    Removal removal;
    // A failed stop does not end the teardown: the destruction is tried anyway, and both errors
    // can be reported.
    if (const AudioStatus status = audio_.stopIOProc(objects_.aggregateID(), proc); !isRemoved(status))
        removal.stopError.emplace(CaptureStage::ioProc, withStatus("AudioDeviceStop failed during teardown", status));
    if (const AudioStatus status = audio_.destroyIOProc(objects_.aggregateID(), proc); !isRemoved(status))
        removal.unconfirmedError.emplace(
            CaptureStage::ioProc, withStatus("IOProc removal was not confirmed; render storage quarantined", status));
    return removal;
}

void PathRenderer::publishGains(std::span<const float> gains) {
    // Without storage the call ends here and counts no drop.
    if (storage_ && !storage_->publishGains(gains))
        ++mixerPublicationDropCount_;
}

void PathRenderer::setMixerEnergyConsumer(bool active, MixerEnergyConsumer consumer) {
    if (active)
        mixerEnergyConsumers_.insert(consumer);
    else
        mixerEnergyConsumers_.erase(consumer);
    armEnergy();
}

void PathRenderer::awaitMixerEnergy(std::optional<double> meanSquare) {
    awaitedMixerEnergy_ = meanSquare;
    armEnergy();
}

void PathRenderer::armEnergy() {
    if (!storage_)
        return;
    MixerProbe& probe = storage_->mixerProbe();
    // One consumer leaving does not disarm the probe while another is still in the set.
    probe.setEnergyArmed(!mixerEnergyConsumers_.empty());
    if (awaitedMixerEnergy_)
        probe.awaitEnergy(*awaitedMixerEnergy_);
    else
        probe.stopAwaitingEnergy();
}

}  // namespace lq
