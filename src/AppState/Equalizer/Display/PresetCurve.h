#pragma once

#include "AppState/Equalizer/EqualizerBand.h"

#include <span>
#include <vector>

namespace lq {

/// A preset's sound as points to draw.
struct PresetCurve {
    enum class Kind {
        bands,     ///< The band gains themselves, for a smooth line to pass through.
        response,  ///< The filters' response, sampled densely enough for straight segments.
    };

    static constexpr int pointsPerOctave = 24;

    Kind kind = Kind::bands;
    std::vector<double> frequenciesHz;  ///< Ascending.
    std::vector<float> gainsDb;         ///< One for each frequency.

    [[nodiscard]] static PresetCurve fromBandGains(std::span<const float> bandGains);

    /// Evenly spaced on a logarithmic axis, both bounds included: two points at least, and no more when a bound is not
    /// finite. Bands that the equalizer would refuse are left out. A rate that is not positive counts as 48 kHz.
    [[nodiscard]] static PresetCurve response(std::span<const EqualizerBand> bands, int density, double lowerHz,
                                              double upperHz, double sampleRate);

    bool operator==(const PresetCurve&) const = default;
};

}  // namespace lq
