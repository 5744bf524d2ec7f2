/*
 * Builds the sentence that the user reads for each reason to refuse a filter list. The parser
 * calls these functions with a line number and the offending value or words and throws the result;
 * nothing is thrown here. Limits such as ±12 dB are spelled out in the sentences, while the checks
 * take theirs from constants elsewhere, so a changed limit has to be changed in both.
 */
#include "AppState/Equalizer/Files/ParametricTextImportError.h"

#include <fmt/format.h>

#include <cmath>

namespace lq {
namespace {

// Whole numbers are written without a fraction or exponent: 21000 gives "21000", where the general
// format gives "21000" only up to six digits and 1500000 would become "1.5e+06". Others go through
// that format, as 12.5 does.
std::string valueText(double value) {
    // The bound keeps the cast within int. Infinity fails it and NaN fails the comparison before
    // it, so neither is cast.
    if (value == std::trunc(value) && std::abs(value) < 1e9)
        return fmt::to_string(static_cast<int>(value));
    return fmt::format("{:g}", value);
}

}  // namespace

// The count covers the filters that are switched on; parse leaves the disabled ones out.
ParametricTextImportError ParametricTextImportError::tooManyFilters(std::size_t count) {
    return ParametricTextImportError{
        fmt::format("The file has {} filters and this equalizer has 10 sections. Importing only the first 10 would not "
                    "sound like the file, so nothing was imported.",
                    count)};
}

// The text is either the whole trimmed line or, when a value after a keyword is missing or
// unreadable, just the words after the filter type.
ParametricTextImportError ParametricTextImportError::malformedLine(std::size_t line, std::string_view text) {
    return ParametricTextImportError{fmt::format("Line {} could not be read: “{}”.", line, text)};
}

ParametricTextImportError ParametricTextImportError::unsupportedFilterType(std::size_t line, std::string_view token) {
    return ParametricTextImportError{
        fmt::format("Line {} uses filter type “{}”, which this equalizer does not have.", line, token)};
}

// The slope comes with its unit, as "12dB" or "12 dB", so the sentence adds none.
ParametricTextImportError ParametricTextImportError::shelfSlopeUnsupported(std::size_t line, std::string_view slope) {
    return ParametricTextImportError{fmt::format(
        "Line {} specifies a {} shelf slope instead of a Q. Re-export the file with Q values.", line, slope)};
}

ParametricTextImportError ParametricTextImportError::bandwidthUnsupported(std::size_t line) {
    return ParametricTextImportError{
        fmt::format("Line {} states bandwidth instead of Q. Re-export the file with Q values.", line)};
}

// For peaks and shelves. Pass filters have been given a default Q before this is checked.
ParametricTextImportError ParametricTextImportError::missingQ(std::size_t line) {
    return ParametricTextImportError{fmt::format("Line {} has no Q value.", line)};
}

ParametricTextImportError ParametricTextImportError::frequencyOutOfRange(std::size_t line, double value) {
    return ParametricTextImportError{
        fmt::format("Line {}: {} Hz is outside the 10–20,000 Hz range.", line, valueText(value))};
}

// Takes the value as a double, as the file had it, before it is narrowed to a float.
ParametricTextImportError ParametricTextImportError::gainOutOfRange(std::size_t line, double value) {
    return ParametricTextImportError{fmt::format("Line {}: {} dB is outside this equalizer's ±12 dB limit, so the file "
                                                 "was not imported rather than quietly flattened.",
                                                 line, valueText(value))};
}

ParametricTextImportError ParametricTextImportError::qOutOfRange(std::size_t line, double value) {
    return ParametricTextImportError{fmt::format("Line {}: Q {} is outside the 0.1–10 range.", line, valueText(value))};
}

// The gain range is checked first, so a low-pass with 20 dB is reported as out of range and one
// with 3 dB arrives here.
ParametricTextImportError ParametricTextImportError::passFilterGain(std::size_t line, double value) {
    return ParametricTextImportError{
        fmt::format("Line {}: a pass filter cannot have {} dB of gain.", line, valueText(value))};
}

// The range is that of the parametric mode, against which preampDb checks.
ParametricTextImportError ParametricTextImportError::preampOutOfRange(std::size_t line, double value) {
    return ParametricTextImportError{
        fmt::format("Line {}: preamp {} dB is outside the −36…+12 dB range.", line, valueText(value))};
}

ParametricTextImportError ParametricTextImportError::kilohertzUnsupported(std::size_t line) {
    return ParametricTextImportError{
        fmt::format("Line {} states a frequency in kHz. Re-export the file with frequencies in Hz.", line)};
}

// The line is that of the second preamp; the first is not named.
ParametricTextImportError ParametricTextImportError::duplicatePreamp(std::size_t line) {
    return ParametricTextImportError{fmt::format(
        "Line {} is a second Preamp line, and Equalizer APO adds them up. Combine them into one line and import again.",
        line)};
}

ParametricTextImportError ParametricTextImportError::channelUnsupported(std::size_t line) {
    return ParametricTextImportError{fmt::format("Line {} limits the filters to one channel, and this equalizer "
                                                 "applies one curve to both. Re-export the file for all channels.",
                                                 line)};
}

ParametricTextImportError ParametricTextImportError::notText() {
    return ParametricTextImportError{"That file is not readable as text."};
}

ParametricTextImportError ParametricTextImportError::noFilters() {
    return ParametricTextImportError{
        "No filters found. This imports the parametric filter format written by AutoEq, Equalizer APO and REW, lines "
        "that look like “Filter 1: ON PK Fc 105 Hz Gain -1.5 dB Q 0.7”."};
}

// One such line refuses the file, even when filter lines came before it.
ParametricTextImportError ParametricTextImportError::graphicEQNotSupported() {
    return ParametricTextImportError{
        "That is a GraphicEQ curve, not a filter list. Import the ParametricEQ file for the same headphone instead."};
}

}  // namespace lq
