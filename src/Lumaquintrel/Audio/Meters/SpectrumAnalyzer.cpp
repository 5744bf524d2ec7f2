/*
 * Samples gather in a history as long as one transform. Once that is full, the input and the
 * output are each transformed, tilted and eased into the frame kept from the call before. One
 * analyzer therefore suits one continuous stream at one sample rate.
 */
#include "Lumaquintrel/Audio/Meters/SpectrumAnalyzer.h"

#include "Lumaquintrel/Audio/Meters/Ballistics.h"

#include <algorithm>

namespace lq {

// The transform takes its size from the history, so history_ must stay declared before transform_
// in the class.
SpectrumAnalyzer::SpectrumAnalyzer(double sampleRate, std::size_t ringCapacity)
    : sampleRate_(sampleRate), bandCentres_(SpectrumTransform::bandCentreFrequencies(sampleRate)),
      history_(SpectrumDisplay::fftSize(sampleRate, ringCapacity)), transform_(history_.fftSize()) {}

bool SpectrumAnalyzer::isAvailable() {
    // Tried once, on the first call, and the answer is kept for the rest of the run. A constructor
    // that throws counts as no.
    static const bool canBeSetUp = [] {
        try {
            return SpectrumTransform(SpectrumDisplay::baseFFTSize).fftSize() > 0;
        } catch (const std::exception&) {
            return false;
        }
    }();
    return canBeSetUp;
}

const SpectrumFrame& SpectrumAnalyzer::analyze(std::span<const float> inputs, std::span<const float> outputs,
                                               bool restart, float elapsed) {
    history_.append(inputs, outputs, inputs.size(), restart);
    // Until the history is full the last frame is returned unchanged; for a new analyzer that is
    // the empty one, without a signal.
    if (!history_.isFull())
        return frame_;

    follow(history_.inputStorage(), frame_.inputLevelsDB, frame_.inputPeaksDB, elapsed);
    follow(history_.outputStorage(), frame_.outputLevelsDB, frame_.outputPeaksDB, elapsed);
    frame_.minFrequencyHz = bandCentres_.front();
    frame_.maxFrequencyHz = bandCentres_.back();
    frame_.hasSignal = true;

    const auto strongest = std::ranges::max_element(frame_.outputLevelsDB);
    frame_.dominantFrequencyHz.reset();
    // With no band above the floor there is no dominant frequency, rather than the first band's.
    if (*strongest > SpectrumDisplay::floorDB)
        frame_.dominantFrequencyHz = bandCentres_[strongest - frame_.outputLevelsDB.begin()];
    return frame_;
}

void SpectrumAnalyzer::follow(std::span<const float> ring, SpectrumFrame::Levels& levels, SpectrumFrame::Levels& peaks,
                              float elapsed) {
    const std::vector<float> measured =
        SpectrumDisplay::applyTilt(transform_.transform(ring, history_.writeIndex(), sampleRate_), bandCentres_);
    for (std::size_t band = 0; band < levels.size(); ++band) {
        const float target = std::max(measured[band], SpectrumDisplay::floorDB);
        levels[band] = followed(levels[band], target, target > levels[band] ? riseSeconds : fallSeconds, elapsed);
        // A peak never lies below its level: a louder band lifts it at once, and afterwards it
        // sinks slowly towards the level.
        peaks[band] = std::max(levels[band], followed(peaks[band], levels[band], peakFallSeconds, elapsed));
    }
}

}  // namespace lq
