#pragma once

#include "CaptureCore/Devices/TapChannelAttribution.h"
#include "CaptureCore/Pipeline/Path/OutputFormatWatch.h"
#include "CaptureCore/Pipeline/Path/PathBuses.h"
#include "CaptureCore/Pipeline/Path/PathRenderer.h"
#include "CaptureEvents/CaptureSnapshot.h"

namespace lq {

/// One way from the apps to the default output: muted taps, a private aggregate over them, and an IOProc that renders.
/// It builds and tears down when it is told to, and never decides when.
class AudioPath {
public:
    using RenderHookProvider = std::function<CaptureRenderHook(const CaptureRenderConfiguration&)>;

    AudioPath(AudioSystem& audio, MixerControlState& mixerState, RenderHookProvider renderHookProvider,
              std::function<void()> onFormatChange);
    AudioPath(const AudioPath&) = delete;
    AudioPath& operator=(const AudioPath&) = delete;

    /// Throws `CapturePipelineError`, or what the provider threw, after tearing down what it had built.
    void build(bool fadeIn, const std::function<void()>& onTapsMade);

    /// Takes every step whatever fails, and answers the first problem.
    std::optional<CapturePipelineError> teardown();

    /// Makes the output that the last build refused the path's output, until the next teardown. False without one.
    [[nodiscard]] bool parkOnRefusedOutput(const UnsupportedOutput& reason);
    /// After a failed build: `device` is no longer news, although no path runs on it.
    void waitOn(AudioObjectID device) { output_.id = device; }

    [[nodiscard]] bool isRunning() const { return isRunning_; }
    [[nodiscard]] bool isReusable() const { return reusability_.isReusable(); }
    [[nodiscard]] const OutputDevice& output() const { return output_; }
    [[nodiscard]] const std::optional<UnsupportedOutput>& parkedReason() const { return parkedReason_; }

    /// The stages that the last build got through.
    [[nodiscard]] const std::vector<CaptureStageReport>& setupReports() const { return setupReports_; }
    /// Where a lone bus lies among the aggregate's input channels.
    [[nodiscard]] int attributedOffset() const { return attributedOffset_; }

    /// Fills in the snapshot's fields about the path and its counters.
    void describe(CaptureSnapshot& snapshot) const;

    [[nodiscard]] PathObjects& objects() { return objects_; }
    [[nodiscard]] PathBuses& buses() { return buses_; }
    [[nodiscard]] const PathBuses& buses() const { return buses_; }
    [[nodiscard]] PathRenderer& renderer() { return renderer_; }
    [[nodiscard]] const PathRenderer& renderer() const { return renderer_; }
    [[nodiscard]] OutputFormatWatch& formatWatch() { return formatWatch_; }
    [[nodiscard]] const OutputFormatWatch& formatWatch() const { return formatWatch_; }

private:
    void requireReusable();
    void admitDefaultOutput();
    void refuseIfUnsupported(const OutputDevice& device);
    void reportTaps(const MixerTopologyOutcome& topology);
    void locateTaps(const MixerTopologyOutcome& topology);
    void checkStreamFormats();
    void startRendering(bool fadeIn);

    static constexpr const char* noOutputName = "No output device";

    AudioSystem& audio_;
    const MixerControlState& mixerState_;
    RenderHookProvider renderHookProvider_;

    PipelineReusability reusability_;
    PathObjects objects_;
    PathBuses buses_;
    PathRenderer renderer_;
    OutputFormatWatch formatWatch_;

    bool isRunning_ = false;
    OutputDevice output_{.name = noOutputName};
    double sampleRate_ = 0;
    int channelCount_ = 0;
    int attributedOffset_ = 0;
    std::optional<OutputDevice> lastRefusedOutput_;
    std::optional<UnsupportedOutput> parkedReason_;
    std::vector<CaptureStageReport> setupReports_;
};

}  // namespace lq
