/*
 * Builds the text of an equalizer error from its code and payload. The constructor joins the
 * code's name to what `PayloadText` makes of the payload, and hands the result to
 * `std::runtime_error`, so `what()` needs no further formatting. Code and payload are also stored
 * as they came, for callers that compare or inspect them.
 */
#include "EQCore/GraphicEQError.h"

#include "EQCore/EQCoreModule.h"

#include <fmt/format.h>

#include <concepts>
#include <string>

namespace lq {
namespace {

using Code = GraphicEQError::Code;

// The switch has no default, so that a compiler can warn when a new code is left without a name.
std::string_view nameOf(Code code) {
    switch (code) {
    case Code::invalidBandCount: return "invalidBandCount";
    case Code::invalidSampleRate: return "invalidSampleRate";
    case Code::invalidChannelCount: return "invalidChannelCount";
    case Code::invalidMaximumFrameCount: return "invalidMaximumFrameCount";
    case Code::invalidFilterCount: return "invalidFilterCount";
    case Code::filterFrequencyOutOfRange: return "filterFrequencyOutOfRange";
    case Code::filterGainOutOfRange: return "filterGainOutOfRange";
    case Code::filterGainUnsupported: return "filterGainUnsupported";
    case Code::filterQOutOfRange: return "filterQOutOfRange";
    case Code::filterAtOrAboveNyquist: return "filterAtOrAboveNyquist";
    case Code::unstableSection: return "unstableSection";
    case Code::bandGainOutOfRange: return "bandGainOutOfRange";
    case Code::preampGainOutOfRange: return "preampGainOutOfRange";
    case Code::nonFiniteGain: return "nonFiniteGain";
    case Code::setupAllocationFailed: return "setupAllocationFailed";
    case Code::snapshotAllocationFailed: return "snapshotAllocationFailed";
    case Code::snapshotNotLockFree: return "snapshotNotLockFree";
    case Code::snapshotPublicationFailed: return "snapshotPublicationFailed";
    case Code::spectrumBufferAllocationFailed: return "spectrumBufferAllocationFailed";
    case Code::spectrumBufferNotLockFree: return "spectrumBufferNotLockFree";
    case Code::nonFiniteCoefficient: return "nonFiniteCoefficient";
    }
    return {};
}

/// The shortest text that reads back as `value`; a whole number keeps its ".0".
std::string decimalText(std::floating_point auto value) {
    // 22050.0 formats as "22050", which holds only digits and so gets ".0"; "0.5", "1e+20" and
    // "nan" each hold another character and stay as they are.
    const std::string text = fmt::format("{}", value);
    const bool isWhole = text.find_first_not_of("-0123456789") == std::string::npos;
    return isWhole ? text + ".0" : text;
}

struct PayloadText {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(std::int64_t count) const { return fmt::format("({})", count); }
    std::string operator()(std::floating_point auto value) const { return fmt::format("({})", decimalText(value)); }

    std::string operator()(ParametricFilterType type) const {
        // A gain on a low pass gives "filterGainUnsupported(EQCore.ParametricFilterType.lowPass)".
        return fmt::format("({}.ParametricFilterType.{})", EQCoreModule::name, rawValue(type));
    }

    std::string operator()(const GraphicEQError::Section& section) const {
        return fmt::format("(frequencyHz: {}, sampleRate: {})", decimalText(section.frequencyHz),
                           decimalText(section.sampleRate));
    }
};

}  // namespace

// The base class is initialised before the members, so the text is made from the parameters and
// not from `code_` and `payload_`.
GraphicEQError::GraphicEQError(Code code, Payload payload)
    : std::runtime_error(std::string(nameOf(code)) + std::visit(PayloadText{}, payload)), code_(code),
      payload_(payload) {}

GraphicEQError::~GraphicEQError() = default;

}  // namespace lq
