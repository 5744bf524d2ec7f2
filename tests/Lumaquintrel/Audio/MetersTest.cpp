/*
 * Runs a complete audio controller on simulated devices and a virtual clock, and checks what the
 * output meter, the spectrum and the output scope report. The fixture starts the controller, then
 * selects a preset and counts feed updates. A test switches demand on, plays a sound, advances the
 * clock and reads the live frames.
 */
#include "support/Controller/ControllerTest.h"

#include <cmath>
#include <random>

namespace lq {
namespace {

class ControllerMeters : public ControllerTest {
protected:
    // The body runs after the member initializers, so the controller has already started when the
    // preset is selected.
    ControllerMeters() { audio.curve().selectPreset(addPreset("Mine", 6)); }

    AudioController& audio = start();
    // Both references are bound once and read after the clock has moved, so they rely on the feed
    // updating its frame in place.
    const OutputMeterFrame& meter = audio.meters().meterFeed().frame();
    const SpectrumFrame& spectrum = audio.meters().spectrumFeed().frame();

    int frames = 0;
    int appends = 0;
    // Declared after the counters they capture, so they are destroyed before them.
    const Subscription meterFrames = audio.meters().meterFeed().changed.connect([this] { ++frames; });
    const Subscription spectrumFrames = audio.meters().spectrumFeed().changed.connect([this] { ++frames; });
    const Subscription scopeBlocks = audio.meters().outputScope().onAppend.connect([this] { ++appends; });
};

TEST_F(ControllerMeters, TheMeterReadsTheEqualizedOutputAlsoOnTheNextPath) {
    audio.meters().setMetersActive(true);
    for (SimulatedDevice* output : {&speakers, &headphones}) {
        output->makeDefaultOutput();
        settle();
        EXPECT_NEAR(meter.levelDB, -14, toleranceDB);
        EXPECT_NEAR(meter.readoutPeakDB, -14, toleranceDB);
        // A sine's RMS lies 3 dB under its peak, hence −17 beside −14.
        EXPECT_NEAR(meter.programRMSDB, -17, 0.5);
        EXPECT_GT(meter.roomEnergy, 0);
        EXPECT_FALSE(audio.meters().outputScope().idleState.dotStart);
    }
}

TEST_F(ControllerMeters, ThePeakIsHeldAndTheLimiterToldForAMoment) {
    audio.meters().setMetersActive(true);
    std::vector<bool> told;
    // Lets the status changes of the start pass before listening, since the list below must hold
    // exactly two entries.
    scheduler.advance(2s);
    const auto watching = audio.statusChanged.connect([&] { told.push_back(audio.status().isLimiterEngaged()); });
    // 0.6 is about −4.4 dBFS; 6 dB more makes +1.6, over full scale, so the limiter has to act.
    player.play(Tone{.amplitude = 0.6});
    scheduler.advance(500ms);
    player.play(tone);
    scheduler.advance(1s);
    EXPECT_GT(meter.readoutPeakDB, -1);
    EXPECT_THAT(told, testing::ElementsAre(true, false));

    scheduler.advance(2s);
    EXPECT_NEAR(meter.readoutPeakDB, -14, toleranceDB);
}

TEST_F(ControllerMeters, TheSpectrumShowsTheSoundBeforeAndAfterTheCurve) {
    audio.meters().setSpectrumVisible(true);
    scheduler.advance(2s);
    EXPECT_NEAR(spectrum.dominantFrequencyHz.value(), tone.frequency, 120);

    std::minstd_rand random;
    player.play(Sound([&](double, int) { return std::uniform_real_distribution(-0.1F, 0.1F)(random); }));
    scheduler.advance(2s);
    // Bands are spaced logarithmically from 20 Hz to 20 kHz: 1000 Hz gives 0.566 × 63 = 35.7, band
    // 36.
    const auto gainAt = [&](double frequency) {
        const double position = std::log(frequency / 20) / std::log(1000.0);
        const auto band = static_cast<std::size_t>(std::lround(position * 63));
        return spectrum.outputLevelsDB.at(band) - spectrum.inputLevelsDB.at(band);
    };
    EXPECT_NEAR(gainAt(1000), 6, 1);  // The display averages over about an octave.
    EXPECT_NEAR(gainAt(100), 0, 0.5);

    audio.meters().setSpectrumEnabled(false);
    EXPECT_FALSE(audio.meters().isSpectrumVisible());
    EXPECT_EQ(spectrum, SpectrumFrame{});
}

TEST_F(ControllerMeters, NothingIsSampledWhileNobodyLooks) {
    audio.meters().setStudioVisible(false);
    audio.meters().setMetersActive(true);
    audio.meters().setSpectrumVisible(true);
    settle();
    EXPECT_EQ(frames + appends, 0);

    audio.meters().setMenuBarWaveActive(true);
    settle();
    // The wave feeds the scope alone; the hidden Studio's meter and spectrum stay still.
    EXPECT_EQ(frames, 0);
    EXPECT_GT(appends, 100);
    EXPECT_TRUE(audio.meters().outputScope().waveShown);

    audio.meters().setMenuBarWaveActive(false);
    EXPECT_FALSE(audio.meters().outputScope().waveShown);
}

TEST_F(ControllerMeters, SilenceParksEverythingUntilSoundReturns) {
    audio.meters().setMetersActive(true);
    audio.meters().setSpectrumVisible(true);
    scheduler.advance(1s);
    player.holdStreamOpen();
    scheduler.advance(6s);
    EXPECT_EQ(meter, OutputMeterFrame{});
    EXPECT_EQ(spectrum, SpectrumFrame{});
    EXPECT_TRUE(audio.meters().outputScope().idleState.dotStart);
    EXPECT_FALSE(audio.meters().outputScope().waveShown);

    // Clears the counts of the audible second and the fade, so that the next two seconds must add
    // nothing.
    frames = appends = 0;
    scheduler.advance(2s);
    EXPECT_EQ(frames + appends, 0);

    player.play(tone);
    scheduler.advance(300ms);
    EXPECT_TRUE(meter.hasSignal && spectrum.hasSignal);
}

}  // namespace
}  // namespace lq
