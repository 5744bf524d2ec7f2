#pragma once

#include "CaptureCore/Mixer/MixerEnergySnapshot.h"
#include "CaptureCore/Pipeline/Path/PathObjects.h"
#include "CaptureCore/Render/IOProcStorage.h"

namespace lq {

/// The path's IOProc, and the main thread's side of what it shares with the audio thread.
///
/// The IOProc itself shares the ownership of its storage. So when its removal is not confirmed, all that it touches
/// stays alive for as long as the audio system could still call it.
class PathRenderer {
public:
    PathRenderer(AudioSystem& audio, const PathObjects& objects) : audio_(audio), objects_(objects) {}

    /// Creates and starts the IOProc on the path's aggregate. Throws; `removeIOProc` clears up after that too.
    void installIOProc(const RenderLayout& layout, CaptureRenderHook hook);

    struct Removal {
        std::optional<CapturePipelineError> stopError;
        std::optional<CapturePipelineError> unconfirmedError;  ///< The IOProc may still be running.
    };
    [[nodiscard]] Removal removeIOProc();

    /// Does nothing without a path. Gains that do not reach the audio thread are counted.
    void publishGains(std::span<const float> gains);
    /// It holds for later paths too.
    void setMixerEnergyConsumer(bool active, MixerEnergyConsumer consumer);

    /// It holds for later paths too: a later path's first loud buffer rings as well.
    void awaitMixerEnergy(std::optional<double> meanSquare);
    /// Rung by the audio thread when a bus of any path grows louder than `awaitMixerEnergy` asked.
    [[nodiscard]] const std::shared_ptr<Doorbell>& mixerSoundBell() const { return mixerSoundBell_; }

    /// Null without a path.
    [[nodiscard]] const IOProcStorage* storage() const { return storage_.get(); }

    // Of the current path; 0 without one.
    [[nodiscard]] std::uint64_t callbackCount() const { return counters_ ? counters_->callbacks.load() : 0; }
    [[nodiscard]] std::uint64_t nonZeroBufferCount() const { return counters_ ? counters_->nonZeroBuffers.load() : 0; }

    // Of all paths.
    [[nodiscard]] CaptureCounterTotals totals() const { return accumulatedCounters_.plus(counters_.get()); }
    [[nodiscard]] std::uint64_t abandonedRenderStorageCount() const { return abandonedRenderStorageCount_; }
    [[nodiscard]] std::uint64_t mixerPublicationDropCount() const { return mixerPublicationDropCount_; }
    /// Rung by the audio thread at each render fault of any path.
    [[nodiscard]] const std::shared_ptr<Doorbell>& renderFaultBell() const { return renderFaultBell_; }

private:
    [[nodiscard]] Removal stopAndDestroy(IOProcID proc);
    void armEnergy();

    AudioSystem& audio_;
    const PathObjects& objects_;

    std::optional<IOProcID> ioProcID_;
    std::shared_ptr<IOProcStorage> storage_;
    std::shared_ptr<CaptureCounters> counters_;
    std::shared_ptr<Doorbell> renderFaultBell_ = std::make_shared<Doorbell>();
    std::shared_ptr<Doorbell> mixerSoundBell_ = std::make_shared<Doorbell>();
    std::optional<double> awaitedMixerEnergy_;

    CaptureCounterTotals accumulatedCounters_;
    std::uint64_t abandonedRenderStorageCount_ = 0;
    std::uint64_t mixerPublicationDropCount_ = 0;
    std::set<MixerEnergyConsumer> mixerEnergyConsumers_;
};

}  // namespace lq
