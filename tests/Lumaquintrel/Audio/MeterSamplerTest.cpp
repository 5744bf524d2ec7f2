#include "EQCore/Curves.h"
#include "Lumaquintrel/Audio/Meters/MeterSampler.h"
#include "support/PlanarSound.h"
#include "support/VirtualScheduler.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace lq {
namespace {

using Demand = MeterSampler::Demand;

/// Each reader of the staged sound, and some that are not there because the Studio is hidden.
TEST(MeterSampler, TheAudioThreadStagesSoundOnlyWhileSomebodyReadsIt) {
    struct Case {
        const char* who;
        Demand demand;
        bool isRead;
    };
    for (const auto& [who, demand, isRead] : {
             Case{"an open Studio that shows neither", {.isStudioVisible = true}, false},
             Case{"the meters of a hidden Studio", {.areMetersActive = true}, false},
             Case{"the spectrum of a hidden Studio", {.isSpectrumVisible = true}, false},
             Case{"the meters", {.areMetersActive = true, .isStudioVisible = true}, true},
             Case{"the spectrum", {.isSpectrumVisible = true, .isStudioVisible = true}, true},
             Case{"the tray's wave", {.isWaveActive = true}, true},
         }) {
        SCOPED_TRACE(who);
        VirtualScheduler scheduler;
        AudioControllerSignals signals;
        MeterSampler sampler(scheduler, signals);
        const auto cascade = std::make_shared<BiquadCascade>(Curves::jagged(), 48000, 2, 512);
        sampler.setSource(cascade);
        const auto demandAll = [&](const Demand& wanted) {
            for (bool Demand::*what : {&Demand::isSpectrumVisible, &Demand::areMetersActive, &Demand::isStudioVisible,
                                       &Demand::isWaveActive})
                sampler.setDemand(what, wanted.*what);
        };
        demandAll(demand);
        EXPECT_EQ(cascade->spectrumBuffer().isEnabled(), isRead);
        const std::uint64_t turns = scheduler.turnCount();
        scheduler.advance(1s);
        EXPECT_EQ(scheduler.turnCount() > turns, isRead) << "a reader is fed on a timer, and nobody else";

        demandAll({});
        EXPECT_FALSE(cascade->spectrumBuffer().isEnabled()) << "once the reader has gone";
    }
}

/// With sound coming in, the meter's readings come at whole thirtieths of a second, every other frame of the window's
/// sixty: the readings are taken in frames that the window draws anyway, not between them.
TEST(MeterSampler, TakesItsReadingsOnTheWindowsFrameGrid) {
    VirtualScheduler scheduler;
    scheduler.advance(7ms);  // Off the grid, as any moment the Studio opens is.
    AudioControllerSignals signals;
    MeterSampler sampler(scheduler, signals);
    const auto cascade = std::make_shared<BiquadCascade>(Curves::jagged(), 48000, 2, 512);
    sampler.setSource(cascade);
    sampler.setDemand(&Demand::isStudioVisible, true);
    sampler.setDemand(&Demand::areMetersActive, true);

    // The audio thread, a quantum of 240 frames every 5 ms.
    PlanarSound sound = PlanarSound::noise(2, 240, 0.5F);
    Timer quantum;
    std::function<void()> play = [&] {
        const auto channels = sound.pointers();
        ASSERT_TRUE(cascade->process(channels.data(), channels.data(), 240));
        quantum = scheduler.hardwareAfter(5ms, play);
    };
    play();

    std::vector<Instant> readings;
    const Subscription subscription = sampler.meterFeed().changed.connect([&] { readings.push_back(scheduler.now()); });
    scheduler.advance(1s);

    EXPECT_GE(readings.size(), 29U);
    EXPECT_LE(readings.size(), 31U);
    for (const Instant reading : readings) {
        const auto nanoseconds = reading.time_since_epoch().count();
        // On the grid, give or take the nanosecond that a thirtieth of a second does not divide into.
        EXPECT_LE(nanoseconds * 30 % 1'000'000'000, 30) << nanoseconds << " ns";
    }
}

/// Once the meters are parked and the scope has nothing left to fade, silence costs the main thread no turn, whether
/// the audio thread plays quiet buffers or none; the first loud buffer brings the readings back within a frame or two.
TEST(MeterSampler, SleepsThroughSilenceUntilTheAudioThreadHearsSound) {
    VirtualScheduler scheduler;
    AudioControllerSignals signals;
    MeterSampler sampler(scheduler, signals);
    const auto cascade = std::make_shared<BiquadCascade>(Curves::jagged(), 48000, 2, 512);
    sampler.setSource(cascade);
    sampler.setDemand(&Demand::isStudioVisible, true);
    sampler.setDemand(&Demand::areMetersActive, true);

    const PlanarSound loud = PlanarSound::noise(2, 240, 0.5F);
    const PlanarSound quiet = PlanarSound::noise(2, 240, 1e-4F);
    const PlanarSound* playing = &loud;
    Timer quantum;
    std::function<void()> play = [&] {
        if (playing) {
            PlanarSound sound = *playing;
            const auto channels = sound.pointers();
            ASSERT_TRUE(cascade->process(channels.data(), channels.data(), 240));
        }
        quantum = scheduler.hardwareAfter(5ms, play);
    };
    play();
    scheduler.advance(1s);
    ASSERT_TRUE(sampler.meterFeed().frame().hasSignal);

    for (const auto& [what, sound] : {std::pair{"quiet buffers", &quiet}, {"no buffers", nullptr}}) {
        SCOPED_TRACE(what);
        playing = sound;
        // Three seconds of drawn silence, and the scope's hold of five.
        scheduler.advance(6s);
        EXPECT_FALSE(sampler.meterFeed().frame().hasSignal);
        const std::uint64_t turns = scheduler.turnCount();
        scheduler.advance(10s);
        EXPECT_EQ(scheduler.turnCount(), turns);

        playing = &loud;
        scheduler.advance(70ms);
        EXPECT_TRUE(sampler.meterFeed().frame().hasSignal);
        scheduler.advance(1s);
    }
}

}  // namespace
}  // namespace lq
