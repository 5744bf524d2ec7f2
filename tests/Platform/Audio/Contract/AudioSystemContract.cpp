/*
 * Gives the contract tests their ways to act on an audio system and to wait for it. `play` starts
 * another process and returns once the system reports its output, while `createTap` and
 * `createPath` build the route by which that sound is captured and played again. The path's IOProc
 * mixes its taps into the output and keeps a tally that the test can read meanwhile. `sounds` then
 * records the output through the rig and measures the tones in it.
 */
#include "Platform/Audio/Contract/AudioSystemContract.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace lq {
namespace {

// An upper bound only: `eventually` returns as soon as its condition holds.
constexpr Duration patience = 30s;

bool isZero(float sample) {
    return sample == 0;
}

}  // namespace

bool AudioSystemContract::eventually(const std::function<bool()>& holds) {
    return rig->runUntil(holds, patience);
}

void AudioSystemContract::letTimePass() {
    // The condition never holds, so the turns run for the whole time. This gives something that
    // must not happen the chance to happen.
    rig->runUntil([] { return false; }, 300ms);
}

testing::AssertionResult AudioSystemContract::sounds(const std::string& outputUID, const std::vector<Tone>& tones) {
    // A real server takes a moment to follow, and on a busy machine it may drop a cycle.
    constexpr int attempts = 30;
    // Absolute, so an amplitude of 0 checks that a tone is absent. Frequencies that are not listed
    // are not checked.
    constexpr double tolerance = 0.001;
    std::string mismatch;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const Recording heard = rig->record(outputUID, 200ms);
        // Each attempt starts its report anew, so a failure describes the last one. Without the
        // check of the length, a recording with no channels would pass, since the loop over
        // channels would find nothing to compare.
        mismatch = heard.duration() < 100ms ? " nothing was recorded;" : "";
        for (const auto& [frequency, amplitude] : tones) {
            for (std::size_t channel = 0; channel < heard.channelCount; ++channel) {
                if (const double found = heard.amplitudeAt(frequency, channel); std::abs(found - amplitude) > tolerance)
                    mismatch += fmt::format(" {} Hz is at {:.4f} in place of {};", frequency, found, amplitude);
            }
        }
        if (mismatch.empty())
            return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << outputUID << ":" << mismatch;
}

std::shared_ptr<int> AudioSystemContract::listenTo(AudioObjectID object, PropertyAddress address) {
    // The listener holds its own share of the counter, so a call that comes after the test has
    // dropped it still has somewhere to count.
    auto calls = std::make_shared<int>(0);
    EXPECT_EQ(audio.addListener(object, address, [calls] { ++*calls; }).status(), AudioStatus::ok);
    return calls;
}

AudioObjectID AudioSystemContract::deviceWithUID(const std::string& uid) {
    // A failed read counts as an empty list, which lets callers poll this while the service is
    // away.
    for (const AudioObjectID device : audio.get(systemAudioObject, property::devices).valueOr({})) {
        if (audio.get(device, property::deviceUID).optional() == uid)
            return device;
    }
    return noAudioObject;
}

AudioObjectID AudioSystemContract::defaultOutput() {
    return audio.get(systemAudioObject, property::defaultOutputDevice).valueOr(noAudioObject);
}

AudioSystemContract::App AudioSystemContract::play(Tone tone, std::optional<std::string> outputUID) {
    App app{rig->play(tone, std::move(outputUID))};
    const bool isPlaying = eventually([&] {
        // Looked up again on each turn, because the system may not know the process yet when the
        // player starts.
        app.process = audio.processObject(app.player->processID()).valueOr(noAudioObject);
        return audio.get(app.process, property::isRunningOutput).valueOr(false);
    });
    if (!isPlaying)
        throw std::runtime_error("the player is not reported as playing");
    return app;
}

AudioSystemContract::Tap AudioSystemContract::createTap(TapDescription description, bool isMuted) {
    description.name = "Contract tap";
    description.isMuted = isMuted;
    const AudioObjectID tap = *audio.createProcessTap(description);
    return {tap, *audio.get(tap, property::tapUID)};
}

TapDescription AudioSystemContract::everythingBut(AudioObjectList processes) {
    // This process is excluded too, or the tap would capture what a path plays and feed it back.
    processes.push_back(*audio.processObject(audio.host().processID));
    return TapDescription::globalExcluding(std::move(processes));
}

AudioSystemContract::Path AudioSystemContract::createPath(const std::string& outputUID, const std::vector<Bus>& buses) {
    AggregateDescription description{
        .uid = fmt::format("contract.path.{}", ++pathCount_), .name = "Contract path", .mainSubDeviceUID = outputUID};
    for (const auto& [tap, gain] : buses)
        description.tapUIDs.push_back(tap.uid);

    Path path{.aggregate = *audio.createAggregate(description)};
    // `nextTime` lives in the lambda from one cycle to the next. `buses` must not be empty, as the
    // first input sets the frame count the other buffers are compared with.
    const auto mix = [buses, tally = path.tally, nextTime = std::optional<double>()](const IOCycle& cycle) mutable {
        ++tally->calls;
        const auto fits = [&](const AudioBuffer& buffer) {
            return buffer.channelCount == 2 && buffer.frameCount() == cycle.input.front().frameCount();
        };
        if (cycle.input.size() != buses.size() || !std::ranges::all_of(cycle.input, fits) || cycle.output.size() != 1 ||
            !cycle.sampleTime) {
            ++tally->misshapenCalls;
            return;
        }
        // With cycles of 512 frames at 0, 512 and 1536, the run is 0, 1, 0 and the jumps are 0, 0,
        // 1. The first call has nothing to follow and is neither seamless nor a jump. A misshapen
        // call returns above and leaves `nextTime` as it was.
        tally->seamlessCalls = cycle.sampleTime == nextTime ? tally->seamlessCalls + 1 : 0;
        tally->jumps += nextTime && cycle.sampleTime != nextTime ? 1 : 0;
        nextTime = *cycle.sampleTime + static_cast<double>(cycle.input.front().frameCount());
        // Only the first bus is examined for sound.
        tally->callsWithSound += std::ranges::all_of(cycle.input.front().samples, isZero) ? 0 : 1;

        const AudioBuffer& output = cycle.output.front();
        if (!output.hasData())
            return;
        ++tally->callsWithOutput;
        // The mix below adds to what is there, so the buffer has to arrive silent.
        if (!fits(output) || !std::ranges::all_of(output.samples, isZero)) {
            ++tally->misshapenCalls;
            return;
        }
        for (std::size_t bus = 0; bus < buses.size(); ++bus) {
            for (std::size_t index = 0; index < output.samples.size(); ++index)
                output.samples[index] += buses[bus].second * cycle.input[bus].samples[index];
        }
    };
    path.proc = *audio.createIOProc(path.aggregate, mix);
    return path;
}

AudioSystemContract::Path AudioSystemContract::startPath(const std::string& outputUID, const std::vector<Bus>& buses) {
    Path path = createPath(outputUID, buses);
    if (audio.startIOProc(path.aggregate, path.proc) != AudioStatus::ok)
        throw std::runtime_error("the IOProc did not start");
    return path;
}

}  // namespace lq
