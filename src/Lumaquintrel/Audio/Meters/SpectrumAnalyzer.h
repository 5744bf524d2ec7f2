#pragma once

#include "EQCore/Analysis/SpectrumHistory.h"
#include "EQCore/Analysis/SpectrumTransform.h"
#include "Lumaquintrel/Audio/Meters/SpectrumFrame.h"

#include <span>

namespace lq {

/// Turns the sound before and after the equalizer into spectrum frames, for one sample rate.
///
/// It runs on the main thread: a frame takes under a tenth of a millisecond, too little to hand to a worker.
class SpectrumAnalyzer {
public:
    // Time constants, in seconds.
    static constexpr float riseSeconds = 0.03F;
    static constexpr float fallSeconds = 0.25F;
    static constexpr float peakFallSeconds = 1.5F;

    /// `ringCapacity` is that of the buffer that the samples come through.
    SpectrumAnalyzer(double sampleRate, std::size_t ringCapacity);

    /// Whether the transform can be set up on this machine.
    [[nodiscard]] static bool isAvailable();

    /// After a gap in the samples, `restart` keeps the frame as it is until a whole transform's worth has followed.
    const SpectrumFrame& analyze(std::span<const float> inputs, std::span<const float> outputs, bool restart,
                                 float elapsed);

private:
    void follow(std::span<const float> ring, SpectrumFrame::Levels& levels, SpectrumFrame::Levels& peaks,
                float elapsed);

    double sampleRate_;
    std::vector<double> bandCentres_;
    SpectrumHistory history_;
    SpectrumTransform transform_;
    SpectrumFrame frame_;
};

}  // namespace lq
