#pragma once

#include "CaptureCore/Mixer/MixerBus.h"
#include "CaptureCore/Mixer/MixerTopologyHost.h"
#include "CaptureCore/Pipeline/Path/PipelineReusability.h"
#include "CaptureEvents/CapturePipelineError.h"
#include "Platform/Audio/AudioSystem.h"

namespace lq {

/// Makes and destroys the path's muted taps and its private aggregate.
///
/// An object is destroyed only while its ID still names it. One that will not go is never forgotten: it stays recorded
/// for the next teardown, and until then the pipeline is not reusable.
class PathObjects final : public MixerTopologyHost {
public:
    PathObjects(AudioSystem& audio, PipelineReusability& reusability) : audio_(audio), reusability_(reusability) {}

    /// The output that the next aggregate plays through.
    void setMainSubDevice(std::string uid) { mainSubDeviceUID_ = std::move(uid); }

    AudioObjectID createSystemTap(const AudioObjectList& excludedProcessObjects) override;
    AudioObjectID createIncludeTap(const AudioObjectList& processObjects, const std::string& label) override;
    std::string tapUID(AudioObjectID tap) override;
    void createAggregate(const std::vector<std::string>& tapUIDs) override;
    std::optional<std::vector<std::string>> aggregateTapList() override;
    std::optional<std::set<AudioObjectID>> tapProcessSet(AudioObjectID tap) override;
    std::vector<MixerInputStream> aggregateInputStreams() override;
    bool destroyAggregate() override;
    bool destroyProcessTap(AudioObjectID tap) override;

    /// Whether the tap is gone. If not, `reason` is why the pipeline is not reusable.
    bool destroyOrQuarantine(const QuarantinedTap& tap, std::string_view reason);

    // The steps of a teardown. Each leaves it to the caller to mark the pipeline.

    [[nodiscard]] std::optional<CapturePipelineError> releaseAggregate();
    [[nodiscard]] std::optional<CapturePipelineError> retryQuarantinedTaps();

    [[nodiscard]] AudioObjectID aggregateID() const { return aggregateID_; }
    [[nodiscard]] bool aggregateIsOurs() const;

    /// The flags of the last system tap, for diagnostics.
    [[nodiscard]] const std::string& systemTapFlags() const { return systemTapFlags_; }

private:
    [[nodiscard]] bool tryToDestroy(const QuarantinedTap& tap);

    AudioSystem& audio_;
    PipelineReusability& reusability_;
    std::string mainSubDeviceUID_;
    AudioObjectID aggregateID_ = noAudioObject;
    std::string systemTapFlags_ = "not created";
    std::vector<QuarantinedTap> quarantinedTaps_;
};

}  // namespace lq
