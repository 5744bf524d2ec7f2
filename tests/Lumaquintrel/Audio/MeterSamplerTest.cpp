#include "EQCore/Curves.h"
#include "Lumaquintrel/Audio/Meters/MeterSampler.h"
#include "support/VirtualScheduler.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace lq
