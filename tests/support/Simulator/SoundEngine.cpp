/*
 * Plays the part of the audio hardware on the virtual clock. An update of the world schedules a
 * cycle if there is work, and every cycle schedules the next until the work runs out. Within a
 * cycle each device advances its own clock by one stretch, collects the apps that are not muted if
 * it is being recorded, and then runs its aggregates, whose output is added to the same recording.
 */
#include "support/Simulator/SoundEngine.h"

#include <algorithm>
#include <cmath>

namespace lq {
namespace {

constexpr std::uint32_t stereo = 2;
constexpr std::size_t skimmedFrames = 8;

}  // namespace

SoundEngine::SoundEngine(SimulatedWorld& world)
    : world_(world), onUpdate_(world.updated.connect([this] { scheduleCycle(); })) {}

void SoundEngine::scheduleCycle() {
    const bool hasWork =
        std::ranges::any_of(world_.aggregates, [](const auto& entry) { return entry.second.isRunning(); }) ||
        std::ranges::any_of(world_.knownDevices, [](const auto& device) { return device.recording_.has_value(); });
    // At most one cycle is pending; without this check every update would start another chain of
    // cycles.
    if (hasWork && !nextCycle_.isPending())
        nextCycle_ = world_.scheduler.hardwareAfter(cycleLength, [this] { runCycle(); });
}

void SoundEngine::runCycle() {
    for (SimulatedDevice& device : world_.knownDevices)
        runDevice(device);
    scheduleCycle();
}

void SoundEngine::runDevice(SimulatedDevice& device) {
    const double rate = device.description().sampleRate;
    // Such a rate gives no usable frame count and cannot be divided by, so the device's clock
    // stands still.
    if (!std::isfinite(rate) || rate <= 0)
        return;
    // 44100 gives 441 frames, and 11025 gives 110.25, rounded to 110.
    const auto wholeCycle = static_cast<std::size_t>(std::lround(rate * toSeconds(cycleLength)));
    const Stretch stretch{isSkimming ? skimmedFrames : wholeCycle, device.secondsPlayed_, rate};
    // The clock moves by the frames really made, so the next stretch starts where this one ends,
    // even after rounding or skimming.
    device.secondsPlayed_ += static_cast<double>(stretch.frameCount) / rate;

    // Empty unless somebody records.
    std::span<float> sounded;
    if (device.recording_) {
        std::vector<float>& samples = device.recording_->samples;
        const std::size_t added = stretch.frameCount * device.description().outputChannels;
        samples.resize(samples.size() + added);
        // Taken after `resize`, which may move the samples. The new ones are zero, ready to be
        // added to.
        sounded = std::span(samples).last(added);
        addUnmutedApps(device, stretch, sounded);
    }
    for (auto& [id, aggregate] : world_.aggregates) {
        if (aggregate.device == &device && aggregate.isRunning())
            runAggregate(aggregate, stretch, sounded);
    }
}

void SoundEngine::addUnmutedApps(const SimulatedDevice& device, const Stretch& stretch, std::span<float> sounded) {
    std::vector<float> mix(stretch.frameCount * stereo);
    for (const auto& [process, app] : world_.processes) {
        // Whether the tap is deaf does not matter here: it still mutes.
        const bool isMuted = std::ranges::any_of(world_.taps, [this, app = app](const auto& tap) {
            return tap.second.description.isMuted && world_.hears(tap.second, *app);
        });
        if (!isMuted && app->outputDevice() == &device)
            app->sound().addTo(mix, stretch.startSeconds, stretch.sampleRate);
    }
    const std::uint32_t channels = device.description().outputChannels;
    for (std::size_t frame = 0; frame < stretch.frameCount; ++frame) {
        // A mono device gets only the left channel, and channels beyond the second stay as they
        // are.
        for (std::uint32_t channel = 0; channel < std::min(channels, stereo); ++channel)
            sounded[frame * channels + channel] += mix[frame * stereo + channel];
    }
}

void SoundEngine::runAggregate(SimulatedAggregate& aggregate, const Stretch& stretch, std::span<float> sounded) {
    SimulatedIOProc& proc = *aggregate.proc;
    const double sampleTime = proc.sampleTime;
    // The time advances before the stall check, so a stall leaves a gap: with 480 frames a cycle,
    // an IOProc that misses one sees 480 and then 1440.
    proc.sampleTime += static_cast<double>(stretch.frameCount);
    if (isStalled || aggregate.isStalled)
        return;

    // Each buffer is an allocation of exactly its size, so that a sanitizer sees an IOProc overrun it.
    const DeviceDescription& device = aggregate.device->description();
    // When this vector grows, the inner vectors are moved and keep their allocations, so buffers
    // handed out earlier still point to their samples.
    std::vector<std::vector<float>> storage;
    const auto newBuffer = [&](std::uint32_t channels, float fill) {
        return AudioBuffer{channels, storage.emplace_back(stretch.frameCount * channels, fill)};
    };
    std::vector<AudioBuffer> input;
    if (device.inputChannels > 0)
        input.push_back(newBuffer(device.inputChannels, SimulatedDevice::microphoneHum));
    // Taps follow the microphone in the order of their UIDs. One that is missing or deaf keeps its
    // place with a silent buffer.
    for (const std::string& uid : aggregate.description.tapUIDs)
        mixTap(uid, stretch, input.emplace_back(newBuffer(stereo, 0)).samples);
    const AudioBuffer output =
        proc.playsOutput ? newBuffer(device.outputChannels, 0) : AudioBuffer{.channelCount = device.outputChannels};

    const IOCycle cycle{.input = input, .output = {&output, 1}, .sampleTime = sampleTime};
    if (interceptor)
        interceptor(proc.call, cycle);
    else
        proc.call(cycle);

    // Without a recording `sounded` is empty and nothing is added.
    if (output.hasData())
        std::transform(sounded.begin(), sounded.end(), output.samples.begin(), sounded.begin(), std::plus());
}

void SoundEngine::mixTap(const std::string& uid, const Stretch& stretch, std::span<float> frames) const {
    const SimulatedTap* tap = world_.tapWithUID(uid);
    if (!tap || tap->isDeaf || areTapsDeaf)
        return;
    for (const auto& [process, app] : world_.processes) {
        if (world_.hears(*tap, *app))
            app->sound().addTo(frames, stretch.startSeconds, stretch.sampleRate);
    }
}

}  // namespace lq
