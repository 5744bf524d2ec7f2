/*
 * Carries the reason for refusing a filter list as one finished sentence, which std::runtime_error
 * holds. The parser picks a named function, passes it the details and throws what it returns. No
 * case or line number is kept beside the sentence, so errors are told apart by comparing their
 * text, and two different cases must not produce the same one.
 */
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace lq {

/// Why a file of filters was refused. `what()` is the sentence for the user. Lines count from 1, empty ones included.
class ParametricTextImportError : public std::runtime_error {
public:
    [[nodiscard]] static ParametricTextImportError tooManyFilters(std::size_t count);
    [[nodiscard]] static ParametricTextImportError malformedLine(std::size_t line, std::string_view text);
    // The token is the filter type as the file spells it, not the uppercased form used for the
    // lookup.
    [[nodiscard]] static ParametricTextImportError unsupportedFilterType(std::size_t line, std::string_view token);
    [[nodiscard]] static ParametricTextImportError shelfSlopeUnsupported(std::size_t line, std::string_view slope);
    [[nodiscard]] static ParametricTextImportError bandwidthUnsupported(std::size_t line);
    [[nodiscard]] static ParametricTextImportError missingQ(std::size_t line);
    [[nodiscard]] static ParametricTextImportError frequencyOutOfRange(std::size_t line, double value);
    [[nodiscard]] static ParametricTextImportError gainOutOfRange(std::size_t line, double value);
    [[nodiscard]] static ParametricTextImportError qOutOfRange(std::size_t line, double value);
    [[nodiscard]] static ParametricTextImportError passFilterGain(std::size_t line, double value);
    [[nodiscard]] static ParametricTextImportError preampOutOfRange(std::size_t line, double value);
    [[nodiscard]] static ParametricTextImportError kilohertzUnsupported(std::size_t line);
    [[nodiscard]] static ParametricTextImportError duplicatePreamp(std::size_t line);
    // Thrown unless the line selects exactly "all"; naming several channels, or none, is refused
    // as well.
    [[nodiscard]] static ParametricTextImportError channelUnsupported(std::size_t line);
    [[nodiscard]] static ParametricTextImportError notText();
    [[nodiscard]] static ParametricTextImportError noFilters();
    [[nodiscard]] static ParametricTextImportError graphicEQNotSupported();

    /// The same case with the same values.
    bool operator==(const ParametricTextImportError& other) const { return std::string_view{what()} == other.what(); }

private:
    // Private, so that new sentences are worded only by the functions above, on which the
    // comparison by text depends.
    explicit ParametricTextImportError(const std::string& sentence) : std::runtime_error(sentence) {}
};

}  // namespace lq
