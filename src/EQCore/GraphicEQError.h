#pragma once

#include "EQCore/Curve/ParametricFilterType.h"

#include <cstdint>
#include <stdexcept>
#include <variant>

namespace lq {

/// Every failure of the equalizer. `what()` is not a sentence but the case and its payload, such as
/// "invalidSampleRate(22050.0)"; callers append it to a message of their own.
class GraphicEQError : public std::runtime_error {
public:
    enum class Code {
        invalidBandCount,           ///< With the count.
        invalidSampleRate,          ///< With the rate.
        invalidChannelCount,        ///< With the count.
        invalidMaximumFrameCount,   ///< With the count.
        invalidFilterCount,         ///< With the count.
        filterFrequencyOutOfRange,  ///< With the frequency.
        filterGainOutOfRange,       ///< With the gain.
        filterGainUnsupported,      ///< With the filter type.
        filterQOutOfRange,          ///< With the Q.
        filterAtOrAboveNyquist,     ///< With the `Section`.
        unstableSection,            ///< With the `Section`.
        bandGainOutOfRange,
        preampGainOutOfRange,
        nonFiniteGain,
        setupAllocationFailed,
        snapshotAllocationFailed,
        snapshotNotLockFree,
        snapshotPublicationFailed,
        spectrumBufferAllocationFailed,
        spectrumBufferNotLockFree,
        nonFiniteCoefficient,
    };

    /// A filter that cannot be realised at a rate.
    struct Section {
        double frequencyHz;
        double sampleRate;

        bool operator==(const Section&) const = default;
    };

    using Payload = std::variant<std::monostate, std::int64_t, double, float, ParametricFilterType, Section>;

    explicit GraphicEQError(Code code, Payload payload = {});
    GraphicEQError(const GraphicEQError&) = default;
    GraphicEQError& operator=(const GraphicEQError&) = default;
    /// Defined in the library, so that its type information has one home there, which every catch in the process
    /// names.
    ~GraphicEQError() override;

    [[nodiscard]] Code code() const { return code_; }
    [[nodiscard]] const Payload& payload() const { return payload_; }

    bool operator==(const GraphicEQError& other) const { return code_ == other.code_ && payload_ == other.payload_; }

private:
    Code code_;
    Payload payload_;
};

}  // namespace lq
