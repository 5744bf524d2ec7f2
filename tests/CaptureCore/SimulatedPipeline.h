#pragma once

#include "CaptureCore/Pipeline/CapturePipeline.h"
#include "CaptureCore/PipelineEventLog.h"
#include "support/CaptureFailure.h"
#include "support/LogCapture.h"
#include "support/SimulatedAudioSystem.h"

#include <gmock/gmock.h>

namespace lq {

/// A pipeline, not yet started, on speakers to which one app plays. Its processor halves the sound, so the level of the
/// app's tone tells whether it is processed, untouched, muted or doubled.
class SimulatedPipeline : public testing::Test {
protected:
    static constexpr Tone tone{.frequency = 440, .amplitude = 0.5};
    static constexpr double processed = 0.25;
    static constexpr double untouched = 0.5;
    static inline const std::string playerKey = "org.example.Player";
    /// How a failure of the simulator reads at the end of a detail.
    static inline const std::string failureStatus = " (OSStatus 2003329396)";

    SimulatedPipeline() { player.play(tone); }

    /// Starts, and plays on past the fade-in.
    void startAndPlay() {
        pipeline->start();
        scheduler.advance(100ms);
    }

    /// The level of a tone over the next 100 ms, to three decimals.
    static double levelOn(SimulatedDevice& device, double frequency = tone.frequency) {
        return std::round(device.listen(100ms).amplitudeAt(frequency) * 1000) / 1000;
    }

    /// The events since the last call. That audio is delivered, as after most builds, is only counted.
    std::vector<std::string> takeEvents() { return std::exchange(events_, {}); }

    /// Advances until `isDone` holds, and answers how long that took.
    std::chrono::milliseconds timeUntil(const std::function<bool()>& isDone) {
        const Instant began = scheduler.now();
        EXPECT_TRUE(scheduler.advanceUntil(isDone));
        return std::chrono::round<std::chrono::milliseconds>(scheduler.now() - began);
    }

    std::chrono::milliseconds timeUntilEvent() {
        return timeUntil([this, before = events_.size()] { return events_.size() > before; });
    }

    /// The milliseconds from now at which `call` is made, within `duration`.
    std::vector<long> timesOf(AudioCall call, Duration duration) {
        std::vector<long> times;
        const Instant began = scheduler.now();
        const int before = audio.callCount(call);
        const auto wasCalledAgain = [&] { return audio.callCount(call) > before + std::ssize(times); };
        while (scheduler.advanceUntil(wasCalledAgain, began + duration - scheduler.now()))
            times.push_back(std::lround(toMilliseconds(scheduler.now() - began)));
        return times;
    }

    [[nodiscard]] std::vector<std::string> logLines(std::string_view prefix) const {
        std::vector<std::string> lines;
        std::ranges::copy_if(log_.lines(), std::back_inserter(lines),
                             [&](const std::string& line) { return line.starts_with(prefix); });
        return lines;
    }

    struct Processor {
        const bool* refuses;
    };

    VirtualScheduler scheduler;
    SimulatedAudioSystem audio{scheduler};
    SimulatedDevice& speakers = audio.plugIn(sampleDevices::speakers);
    SimulatedApp& player = audio.launch(playerKey);

    bool processorRefuses = false;
    std::weak_ptr<Processor> latestProcessor;
    std::function<void(const CaptureRenderConfiguration&)> onProvide;
    std::function<void(const CapturePipelineEvent&)> onEvent;
    int deliveredAudioCount = 0;

private:
    static bool halve(void* context, const float* const* inputs, float* const* outputs, int frames, int channels) {
        for (int channel = 0; channel < channels; ++channel)
            std::transform(inputs[channel], inputs[channel] + frames, outputs[channel], [](float x) { return x / 2; });
        return !*static_cast<Processor*>(context)->refuses;
    }

    CaptureRenderHook provide(const CaptureRenderConfiguration& configuration) {
        if (onProvide)
            onProvide(configuration);
        const auto processor = std::make_shared<Processor>(Processor{&processorRefuses});
        latestProcessor = processor;
        return {processor, halve};
    }

    void handle(const CapturePipelineEvent& event) {
        if (std::holds_alternative<CaptureEvent::CaptureDeliveredAudio>(event))
            ++deliveredAudioCount;
        else
            events_.push_back(eventLine(event));
        if (onEvent)
            onEvent(event);
    }

    LogCapture log_;
    std::vector<std::string> events_;

protected:
    std::optional<CapturePipeline> pipeline{std::in_place, scheduler, audio,
                                            std::bind_front(&SimulatedPipeline::provide, this),
                                            std::bind_front(&SimulatedPipeline::handle, this)};
};

}  // namespace lq
