/*
 * Takes one line of a filter list apart. The constructor splits it into a lowercased first word
 * and the remaining words, kind() classifies it by these, and the caller then asks for the
 * matching reading: channels, preamp or filter. A filter line loses its numbering, is checked for
 * its switch and type, then for units that cannot be taken over, and only then are its values read
 * and tested against the ranges. Faults are thrown with the line's number.
 */
#include "AppState/Equalizer/Files/ParametricTextLine.h"

#include "AppState/Equalizer/Display/PlainDecimalStyle.h"
#include "AppState/Equalizer/EqualizerPreset.h"
#include "AppState/Equalizer/Files/ParametricTextImportError.h"
#include "Platform/Text/Folding.h"
#include "Platform/Text/Numbers.h"
#include "Platform/Text/Strings.h"

#include <fmt/format.h>

#include <map>

namespace lq {
namespace {

using Error = ParametricTextImportError;

constexpr std::string_view channelCommand = "channel:";
// One divided by the square root of two, the Q of a pass filter that states none.
constexpr double butterworthQ = 0.7071067811865476;

std::optional<EqualizerFilterType> filterTypeNamed(std::string_view token) {
    using enum ParametricFilterType;
    // The keys are in upper case because the token is uppercased for the lookup, so "pk" is found
    // too.
    static const std::map<std::string, EqualizerFilterType> types{
        {"PK", peak},      {"PEQ", peak},      {"BELL", peak},      //
        {"LS", lowShelf},  {"LSC", lowShelf},  {"LSQ", lowShelf},   //
        {"HS", highShelf}, {"HSC", highShelf}, {"HSQ", highShelf},  //
        {"LP", lowPass},   {"LPQ", lowPass},   {"HP", highPass},   {"HPQ", highPass},
    };
    const auto found = types.find(uppercased(token));
    return found == types.end() ? std::nullopt : std::optional{found->second};
}

/// "1", "1:" or ":".
bool isNumbering(std::string_view token) {
    if (token.ends_with(':'))
        token.remove_suffix(1);
    return token.empty() || consistsOf(token, isNumber);
}

bool isSwitch(std::string_view token) {
    return equalsIgnoringCase(token, "ON") || equalsIgnoringCase(token, "OFF");
}

// Drops numbering up to and including the first word that ends in a colon: "1: ON" and "1 : ON"
// both leave "ON". In "1: 2 ON" the "2" stays, and filter() then refuses the line for want of a
// switch.
std::span<const std::string_view> withoutNumbering(std::span<const std::string_view> tokens) {
    for (bool hasEnded = false; !hasEnded && !tokens.empty() && isNumbering(tokens.front()); tokens = tokens.subspan(1))
        hasEnded = tokens.front().ends_with(':');
    return tokens;
}

// If the token is nothing but punctuation, find_last_not_of gives npos, and adding 1 wraps to 0,
// which leaves an empty token.
std::string_view withoutPunctuation(std::string_view token) {
    return token.substr(0, token.find_last_not_of(":,;") + 1);
}

std::optional<double> readBareNumber(std::string_view token) {
    return parseDouble(replacingDecimalComma(token, /*commaIsAlwaysDecimal=*/false).value_or(std::string{token}));
}

/// "-1.5", "-1,5", "105Hz" or "0.7;".
std::optional<double> readNumber(std::string_view token) {
    // Punctuation goes first so that the unit stands at the end: "105Hz," becomes "105Hz" and then
    // "105".
    token = withoutPunctuation(token);
    for (const std::string_view unit : {"hz", "db", "oct"}) {
        if (endsWithIgnoringCase(token, unit))
            return readBareNumber(token.substr(0, token.size() - unit.size()));
    }
    return readBareNumber(token);
}

/// Before narrowing, so that 12.0000001 is outside.
bool isWithin(ClosedRange<float> range, double value) {
    return ClosedRange<double>{range.lowerBound, range.upperBound}.contains(value);
}

}  // namespace

// The arguments are views into the text, which therefore has to outlive this object. An empty line
// keeps an empty head and is of kind other.
ParametricTextLine::ParametricTextLine(std::size_t number, std::string_view text)
    : number_(number), text_(text), arguments_(splitWords(text)) {
    if (arguments_.empty())
        return;
    head_ = lowercased(arguments_.front());
    arguments_.erase(arguments_.begin());
}

ParametricTextLine::Kind ParametricTextLine::kind() const {
    const bool hasArguments = !arguments_.empty();
    if (head_.starts_with("graphiceq"))
        return Kind::graphicEQ;
    // Accepts "Channel: all", "Channel:all" and "Channel : all". The word without a colon is
    // ordinary text.
    if (head_.starts_with(channelCommand) || (head_ == "channel" && hasArguments && arguments_[0].starts_with(':')))
        return Kind::channel;
    if (head_.starts_with("preamp"))
        return Kind::preamp;
    // The second word decides, so that a heading such as "Filter Settings" is passed over. A
    // switch counts as well as a number, because in "Filter1: ON" the number is part of the head.
    if (head_.starts_with("filter") && hasArguments && (isNumbering(arguments_[0]) || isSwitch(arguments_[0])))
        return Kind::filter;
    return Kind::other;
}

bool ParametricTextLine::selectsAllChannels() const {
    std::vector<std::string> channels;
    // In "Channel:all" the first channel is joined to the command and is taken from the head.
    if (head_.size() > channelCommand.size())
        channels.push_back(head_.substr(channelCommand.size()));
    for (const std::string_view token : arguments_) {
        if (token != ":")
            channels.push_back(lowercased(token));
    }
    return channels.size() == 1 && channels.front() == "all";
}

float ParametricTextLine::preampDb() const {
    // The first word that reads as a number is the preamp, so a lone ":" before it is skipped. The
    // range is tested before rounding, which could otherwise bring a value back inside.
    for (const std::string_view token : arguments_) {
        const std::optional<double> value = readNumber(token);
        if (!value)
            continue;
        if (!isWithin(preampRangeDb(EqualizerPresetMode::parametric), *value))
            throw Error::preampOutOfRange(number_, *value);
        return roundedParametricPreamp(*value);
    }
    refuseAsMalformed();
}

std::optional<EqualizerBand> ParametricTextLine::filter() const {
    const Tokens tokens = withoutNumbering(arguments_);
    if (tokens.empty() || !isSwitch(tokens[0]))
        refuseAsMalformed();
    // The rest of a switched-off line is not looked at, so an unknown type there does no harm to
    // the import.
    if (equalsIgnoringCase(tokens[0], "OFF"))
        return std::nullopt;
    if (tokens.size() < 2)
        refuseAsMalformed();
    if (equalsIgnoringCase(tokens[1], "None"))
        return std::nullopt;

    const std::optional<EqualizerFilterType> type = filterTypeNamed(tokens[1]);
    if (!type)
        throw Error::unsupportedFilterType(number_, tokens[1]);
    // Has to precede readParameters, which skips words it does not know: the slope in "LS 12 dB Fc
    // 105 Hz Gain 3 dB Q 0.7" would be dropped silently, and the shelf would not be the one in the
    // file.
    refuseOtherUnits(tokens.subspan(2));
    return makeFilter(*type, readParameters(tokens.subspan(2)));
}

void ParametricTextLine::refuseOtherUnits(Tokens tokens) const {
    if (tokens.empty())
        return;
    const std::string_view first = tokens[0];
    // Only the first words after the type can be a slope; a later "dB" belongs to the gain.
    if (endsWithIgnoringCase(first, "dB") && parseInteger(first.substr(0, first.size() - 2)))
        throw Error::shelfSlopeUnsupported(number_, first);
    if (tokens.size() > 1 && parseInteger(first) && equalsIgnoringCase(tokens[1], "dB"))
        throw Error::shelfSlopeUnsupported(number_, fmt::format("{} {}", first, tokens[1]));

    // "10kHz" also ends in "hz", so without this check readNumber would try "10k" and the user
    // would not learn that the unit is the trouble.
    for (const std::string_view token : tokens) {
        if (endsWithIgnoringCase(withoutPunctuation(token), "khz"))
            throw Error::kilohertzUnsupported(number_);
    }
}

ParametricTextLine::Parameters ParametricTextLine::readParameters(Tokens tokens) const {
    const auto valueAt = [&](std::size_t index) {
        // A keyword at the end of the line has no value after it and is refused like an unreadable
        // one.
        const std::optional<double> value = index < tokens.size() ? readNumber(tokens[index]) : std::nullopt;
        if (!value)
            throw Error::malformedLine(number_, fmt::to_string(fmt::join(tokens, " ")));
        return *value;
    };

    // A line that gives a value twice cannot say which of them it means.
    const auto readOnce = [&](std::optional<double>& parameter, std::size_t index) {
        if (parameter)
            refuseAsMalformed();
        parameter = valueAt(index);
    };

    Parameters parameters;
    // Each keyword takes the next word as its value. In "Fc 105 Hz Gain -1.5 dB Q 0.7" the words
    // 105, -1.5 and 0.7 are consumed that way, while "Hz" and "dB" match no keyword and are passed
    // over.
    for (std::size_t index = 0; index < tokens.size(); ++index) {
        const std::string keyword = uppercased(withoutPunctuation(tokens[index]));
        if (keyword == "FC")
            readOnce(parameters.frequencyHz, ++index);
        else if (keyword == "GAIN")
            readOnce(parameters.gainDb, ++index);
        else if (keyword == "Q")
            readOnce(parameters.q, ++index);
        else if (keyword == "BW")
            throw Error::bandwidthUnsupported(number_);
    }
    return parameters;
}

EqualizerBand ParametricTextLine::makeFilter(EqualizerFilterType type, Parameters parameters) const {
    // Bound by reference to the local copy, so the defaults below are written into what the checks
    // then read.
    auto& [frequencyHz, gainDb, q] = parameters;
    // "HP Fc 30 Hz" thus becomes a filter with 0 dB and the default Q. Values that the line does
    // state are kept and still checked.
    if (isPassFilter(type)) {
        gainDb = gainDb.value_or(0);
        q = q.value_or(butterworthQ);
    }

    if (!frequencyHz)
        refuseAsMalformed();
    if (!EqualizerBand::frequencyRangeHz.contains(*frequencyHz))
        throw Error::frequencyOutOfRange(number_, *frequencyHz);

    // Still empty only for peaks and shelves, which have no default gain.
    if (!gainDb)
        refuseAsMalformed();
    if (!isWithin(EqualizerBand::gainRangeDb, *gainDb))
        throw Error::gainOutOfRange(number_, *gainDb);
    if (isPassFilter(type) && *gainDb != 0)
        throw Error::passFilterGain(number_, *gainDb);

    if (!q)
        throw Error::missingQ(number_);
    if (!EqualizerBand::qRange.contains(*q))
        throw Error::qOutOfRange(number_, *q);

    // The gain is narrowed only here, after its range was tested in double precision.
    return {type, *frequencyHz, static_cast<float>(*gainDb), *q};
}

// Always throws, so callers rely on nothing after it being run, such as dereferencing an empty
// value.
void ParametricTextLine::refuseAsMalformed() const {
    throw Error::malformedLine(number_, trimmed(text_));
}

}  // namespace lq
