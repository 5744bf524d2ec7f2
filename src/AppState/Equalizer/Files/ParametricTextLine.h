#pragma once

#include "AppState/Equalizer/EqualizerBand.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lq {

/// One line of a file of filters. It points into the text it was given, and throws `ParametricTextImportError`.
class ParametricTextLine {
public:
    enum class Kind {
        graphicEQ,
        channel,
        preamp,
        filter,
        other,  ///< Empty, a comment, a heading, or a command that says nothing about the curve.
    };

    ParametricTextLine(std::size_t number, std::string_view text);

    [[nodiscard]] Kind kind() const;

    // One for each kind that has something to read.
    [[nodiscard]] bool selectsAllChannels() const;
    [[nodiscard]] float preampDb() const;
    /// Nothing for a filter that is switched off or empty.
    [[nodiscard]] std::optional<EqualizerBand> filter() const;

private:
    using Tokens = std::span<const std::string_view>;

    struct Parameters {
        std::optional<double> frequencyHz;
        std::optional<double> gainDb;
        std::optional<double> q;
    };

    void refuseOtherUnits(Tokens tokens) const;
    [[nodiscard]] Parameters readParameters(Tokens tokens) const;
    [[nodiscard]] EqualizerBand makeFilter(EqualizerFilterType type, Parameters parameters) const;
    [[noreturn]] void refuseAsMalformed() const;

    std::size_t number_;
    std::string_view text_;
    std::string head_;                         ///< The first token, in lower case.
    std::vector<std::string_view> arguments_;  ///< The others, as written.
};

}  // namespace lq
