/*
 * Turns blocks of samples into levels, onsets and a glow. `process` lets the old onset decay, has
 * `BandSplitter` measure the block, smooths the results into `tracking_`, and then `detectOnset`
 * compares the levels with those of the block before. The getters only convert this stored state,
 * so they change nothing and may be called at any time between blocks. Blocks must arrive in
 * order, since filters and levels carry over from one to the next.
 */
#include "EQCore/Analysis/AtmosphereEnergy.h"

#include "Platform/Math/ScopedFlushToZero.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace lq {
namespace {

// Time constants of the smoothed mean squares. A block of 10 ms moves the program value all the
// way to the new one, the bass by two thirds and the gate by a thirtieth.
constexpr float programSeconds = 0.005F;
constexpr float bassSeconds = 0.015F;
constexpr float gateSeconds = 0.3F;

/// A level may rise by this much from block to block without counting as an attack.
constexpr float flutterDB = 0.8F;
constexpr float fullBassRiseDB = 2.2F;
constexpr float fullMidRiseDB = 3.0F;
constexpr float strongestMidOnset = 0.72F;

constexpr float glowRangeDB = 10;
constexpr float restingPulse = 0.18F;
constexpr float pulsePerOnset = 0.95F;

/// One step of a one-pole low pass; returns its output.
float follow(float& state, float input, float coefficient) {
    state += (input - state) * coefficient;
    return state;
}

float onePoleCoefficient(double cornerHz, double sampleRate) {
    // The share of the remaining distance that the filter covers per sample: 250 Hz at 48 kHz
    // gives about 0.032.
    return static_cast<float>(1 - std::exp(-2 * std::numbers::pi * cornerHz / sampleRate));
}

float levelDB(float meanSquare) {
    constexpr float floorDB = AtmosphereEnergy::floorDB;
    return meanSquare > 0 ? std::clamp(10 * std::log10(meanSquare), floorDB, 0.0F) : floorDB;
}

/// In 0...1; a rise of `fullRiseDB` beyond the flutter gives 1.
float attack(std::optional<float> previousDB, float currentDB, float fullRiseDB) {
    // Without a previous level there is nothing to compare, so no attack is reported. For the
    // bass, a rise from -30 to -28.1 dB leaves 1.1 dB beyond the flutter, and 1.1 / 2.2 gives 0.5.
    return previousDB ? std::clamp((currentDB - *previousDB - flutterDB) / fullRiseDB, 0.0F, 1.0F) : 0;
}

}  // namespace

AtmosphereEnergy::MeanSquares AtmosphereEnergy::BandSplitter::measure(std::span<const float> block, double sampleRate) {
    const float bassBottom = onePoleCoefficient(20, sampleRate);
    const float bassTop = onePoleCoefficient(250, sampleRate);
    const float midBottom = onePoleCoefficient(400, sampleRate);
    const float midTop = onePoleCoefficient(5000, sampleRate);

    // The filters' states are worked on as copies, which stay in registers: the members would be written back after
    // every sample, since the block might for all the compiler knows lie on top of them.
    BandSplitter at = *this;
    MeanSquares sums{};
    for (const float sample : block) {
        // Taking the low-passed signal away from the sample leaves the high-passed one. The bass
        // then passes two low passes, and the mid range two high passes, which steepens the slopes
        // where the two bands face each other.
        float bass = sample - follow(at.highpassState, sample, bassBottom);
        bass = follow(at.lowpassState1, bass, bassTop);
        bass = follow(at.lowpassState2, bass, bassTop);

        float mid = sample - follow(at.midHighpassState1, sample, midBottom);
        mid -= follow(at.midHighpassState2, mid, midBottom);
        mid = follow(at.midLowpassState, mid, midTop);

        sums.program += sample * sample;
        sums.bass += bass * bass;
        sums.mid += mid * mid;
    }
    *this = at;
    // Needs a block that is not empty; `process` turns away a frame count of 0.
    const auto count = static_cast<float>(block.size());
    return {sums.program / count, sums.bass / count, sums.mid / count};
}

void AtmosphereEnergy::process(std::span<const float> samples, std::size_t frameCount, double sampleRate,
                               float elapsedSeconds) {
    if (!(frameCount > 0 && frameCount <= samples.size() && sampleRate > 0 && elapsedSeconds > 0)) {
        return;
    }
    // In silence the filters would come to rest on denormals, and stay there.
    const ScopedFlushToZero flushToZero;
    // Comes before the block is judged, so the onset also falls when the block is rejected. A bass
    // onset of 1 is gone after about 0.15 s.
    onset_ = std::max(onset_ - elapsedSeconds * onsetDecayPerSecond_, 0.0F);

    const MeanSquares block = tracking_.bands.measure(samples.first(frameCount), sampleRate);
    // Squares are never negative, so a NaN or an infinity in one band cannot cancel out in the
    // sum. The filters would carry it into later blocks, hence the full reset; `onset_` lies
    // outside `tracking_` and survives.
    if (!std::isfinite(block.program + block.bass + block.mid)) {
        tracking_ = {};
        return;
    }
    // The cap keeps a block longer than the time constant from overshooting its target.
    const auto share = [&](float timeConstant) { return std::min(elapsedSeconds / timeConstant, 1.0F); };
    follow(tracking_.bassMeanSquare, block.bass, share(bassSeconds));
    follow(tracking_.programMeanSquare, block.program, share(programSeconds));
    follow(tracking_.gateMeanSquare, block.program, share(gateSeconds));
    detectOnset(bassLevelDB(), levelDB(block.mid));
}

void AtmosphereEnergy::detectOnset(float bassDB, float midDB) {
    // `std::exchange` hands over the old level while storing the new one, so each block is
    // compared with its direct predecessor even if no onset follows.
    const float bassOnset = attack(std::exchange(tracking_.previousBassDB, bassDB), bassDB, fullBassRiseDB);
    const float midOnset =
        attack(std::exchange(tracking_.previousMidDB, midDB), midDB, fullMidRiseDB) * strongestMidOnset;
    // A weaker attack leaves both the falling value and its speed alone. A mid rise of 3.8 dB
    // gives 0.72 and replaces an onset of 0.5, which then falls at the slower mid rate.
    if (const float candidate = std::max(bassOnset, midOnset); candidate > onset_) {
        onset_ = candidate;
        onsetDecayPerSecond_ = bassOnset >= midOnset ? bassOnsetDecayPerSecond : midOnsetDecayPerSecond;
    }
}

float AtmosphereEnergy::programLevelDB() const {
    return levelDB(tracking_.programMeanSquare);
}

float AtmosphereEnergy::bassLevelDB() const {
    return levelDB(tracking_.bassMeanSquare);
}

AtmosphereEnergy::Glow AtmosphereEnergy::glow() const {
    // A gate level of -53 dB gives 0.5; with the resting pulse of 0.18 the strength is then 0.09.
    const float level = std::clamp((levelDB(tracking_.gateMeanSquare) - glowFloorDB) / glowRangeDB, 0.0F, 1.0F);
    const float pulse = std::min(onset_ * pulsePerOnset + restingPulse, 1.0F);
    return {.strength = level * pulse, .pulse = pulse};
}

}  // namespace lq
