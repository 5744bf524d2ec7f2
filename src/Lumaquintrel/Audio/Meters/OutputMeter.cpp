/*
 * Each block is reduced to its peak and its energy, and the frame kept from the block before moves
 * towards them by the elapsed seconds. Blocks must therefore come in order, and the holds don't
 * depend on how often they come.
 */
#include "Lumaquintrel/Audio/Meters/OutputMeter.h"

#include "EQCore/Samples.h"
#include "Lumaquintrel/Audio/Meters/Ballistics.h"

#include <algorithm>

namespace lq {

namespace {

float onScale(float levelDB) {
    return std::clamp(levelDB, OutputMeterFrame::floorDB, 0.0F);
}

}  // namespace

const OutputMeterFrame& OutputMeter::measure(std::span<const float> samples, double sampleRate, float elapsed) {
    // Digital silence gives minus infinity here, which the clamp turns into −60.
    const float peakDB = onScale(20 * std::log10(peakOf(samples)));
    // It rises at once but falls by 24 dB a second at most: after 0.25 seconds, −10 can sink no
    // lower than −16.
    frame_.levelDB = std::max(peakDB, frame_.levelDB - fallDBPerSecond * elapsed);
    holdPeak(peakDB, elapsed);

    limitingHold_ = peakDB >= limitingLevelDB ? limitingHoldSeconds : limitingHold_ - elapsed;
    frame_.isLimiting = limitingHold_ > 0;

    energy_.process(samples, samples.size(), sampleRate, elapsed);
    frame_.programRMSDB = onScale(energy_.programLevelDB());
    frame_.ambienceRMSDB = followed(frame_.ambienceRMSDB, frame_.programRMSDB, ambienceSeconds, elapsed);
    frame_.roomEnergy = energy_.glow().strength;
    frame_.hasSignal = true;
    return frame_;
}

void OutputMeter::holdPeak(float peakDB, float elapsed) {
    peakHold_ -= elapsed;
    if (peakDB >= heldPeakDB_ || peakHold_ <= 0) {
        peakHold_ = peakDB >= heldPeakDB_ ? peakHoldSeconds : 0;
        heldPeakDB_ = std::max(peakDB, heldPeakDB_ - fallDBPerSecond * elapsed);
    }

    readoutHold_ -= elapsed;
    if (readoutHold_ <= 0) {
        readoutHold_ = readoutIntervalSeconds;
        frame_.readoutPeakDB = heldPeakDB_;
    }
}

}  // namespace lq
