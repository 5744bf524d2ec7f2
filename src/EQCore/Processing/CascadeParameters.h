#pragma once

#include "EQCore/Curve/EqualizerConfiguration.h"

#include <span>
#include <vector>

namespace lq {

/// A curve as the numbers that the audio thread runs it with: a view of the values that the parameter snapshot
/// carries, which are the coefficient block followed by three more.
struct CascadeParameters {
    std::span<const double> coefficients;
    float preampScale;
    float designPeakLimit;      ///< A sample above this is not the curve's doing.
    float designDecayPerFrame;  ///< How fast the curve's longest ringing dies away.

    /// The values for a curve. Main thread; throws `GraphicEQError`.
    [[nodiscard]] static std::vector<double> derive(const EqualizerConfiguration& configuration, int channelCount,
                                                    double sampleRate);

    /// Reads what `derive` made. Real-time safe.
    [[nodiscard]] static CascadeParameters of(std::span<const double> values) noexcept;
};

}  // namespace lq
