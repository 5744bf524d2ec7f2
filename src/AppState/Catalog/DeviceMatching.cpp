/*
 * Finds the catalog profiles whose model a device name mentions, by comparing folded tokens rather
 * than whole strings. The device name first loses its copy number; then each model is ranked by
 * how many of its tokens the device has. Only the highest rank stays, and of those the models
 * whose generation is unclear are dropped. Because that drop comes after the ranking, a weaker
 * match never takes the place of a dropped one, and the result may be empty.
 */
#include "AppState/Catalog/AutoEqCatalog.h"
#include "Platform/Text/Folding.h"
#include "Platform/Text/Graphemes.h"
#include "Platform/Text/Strings.h"

#include <algorithm>
#include <span>

namespace lq {
namespace {

using Tokens = std::vector<std::string>;

/// "X1" alone could be anything.
constexpr std::size_t minimumMatchedCharacters = 4;

/// A name's folded runs of letters and numbers.
struct NameTokens {
    Tokens plain;
    Tokens parenthetical;
};

void appendTokens(Tokens& tokens, std::string_view text) {
    for (const std::string_view token :
         splitWords(text, [](char32_t value) { return !isLetter(value) && !isNumber(value); }))
        tokens.emplace_back(token);
}

// "Buds Pro (2nd Gen)" gives buds and pro as plain tokens, 2nd and gen as parenthetical ones.
NameTokens tokensOf(std::string_view name) {
    const std::string text = folded(name);
    std::string_view rest = text;
    NameTokens tokens;
    while (true) {
        const std::size_t open = rest.find('(');
        // Without an opening parenthesis `open` is npos, so this search finds nothing either and
        // the loop ends. An unclosed parenthesis ends it too, and its text counts as plain.
        const std::size_t close = rest.find(')', open);
        if (close == std::string_view::npos)
            break;
        appendTokens(tokens.plain, rest.substr(0, open));
        appendTokens(tokens.parenthetical, rest.substr(open, close - open));
        rest.remove_prefix(close + 1);
    }
    appendTokens(tokens.plain, rest);
    return tokens;
}

bool isDigits(std::string_view text) {
    return consistsOf(text, isAsciiDigit);
}

bool isGenerationWord(std::string_view token) {
    return token == "gen" || token == "generation";
}

/// A second device of one model is called "Name #2".
std::string withoutCopyNumber(std::string_view deviceName) {
    const std::string name = trimmed(deviceName, isHorizontalWhitespace);
    const std::size_t mark = name.rfind('#');
    // "Buds #2" becomes "Buds ", whose trailing space the tokens ignore. "Take #1 Pro" stays
    // whole, since more than digits follows the mark.
    return mark != std::string::npos && isDigits(name.substr(mark + 1)) ? name.substr(0, mark) : name;
}

// Order and repeats do not matter, and an empty list is always held.
bool holdsAll(const Tokens& device, std::span<const std::string> tokens) {
    return std::ranges::all_of(tokens, [&](const std::string& token) { return std::ranges::count(device, token) > 0; });
}

/// How many of the model's tokens the device's name has, when that is all of them or all but the brand; else 0.
std::size_t rank(std::span<const std::string> model, const Tokens& device) {
    // The first token is taken for the brand and dropped only when the device lacks it. For the
    // model "Acme Buds Pro", the device "Buds Pro" ranks 2 and "Acme Buds Pro" ranks 3.
    if (!model.empty() && !holdsAll(device, model.first(1)))
        model = model.subspan(1);
    if (!holdsAll(device, model))
        return 0;
    std::size_t characters = 0;
    for (const std::string& token : model)
        characters += graphemeCount(token);
    // Only the tokens still compared count here: for the model "Acme X1", the device "X1" has 2
    // characters and gets 0, while "Acme X1" has 6 and gets 2. This also gives 0 to a model with
    // no tokens left.
    return characters >= minimumMatchedCharacters ? model.size() : 0;
}

/// "Buds Pro 2", "Buds Pro Gen 2" and "Buds Pro2" all succeed "Buds Pro".
bool isSuccessor(const Tokens& later, const Tokens& earlier) {
    if (earlier.empty() || later.size() < earlier.size() ||
        !std::equal(earlier.begin(), earlier.end() - 1, later.begin()))
        return false;

    const std::string& lastWord = earlier.back();
    const std::string& counterpart = later[earlier.size() - 1];
    if (counterpart != lastWord) {
        // The digits must follow a letter: "Pro2" succeeds "Pro", but "X12" is another model than
        // "X1", not a later one.
        return counterpart.starts_with(lastWord) && isDigits(counterpart.substr(lastWord.size())) &&
               isLetter(firstCodePoint(graphemes(lastWord).back()).value);
    }
    std::span<const std::string> added = std::span{later}.subspan(earlier.size());
    if (!added.empty() && isGenerationWord(added.front()))
        added = added.subspan(1);
    // A name equal to the earlier one adds nothing, so a model is never its own successor.
    return !added.empty() && isDigits(added.front());
}

// A device called just "Buds Pro" may be any generation once the catalog also has "Buds Pro 2", so
// the older model is not offered for it.
bool isOfUncertainGeneration(const NameTokens& model, const std::vector<NameTokens>& allModels, const Tokens& device) {
    if (std::ranges::any_of(model.parenthetical, isGenerationWord) && !holdsAll(device, model.parenthetical))
        return true;
    return std::ranges::any_of(allModels,
                               [&](const NameTokens& other) { return isSuccessor(other.plain, model.plain); });
}

}  // namespace

AutoEqProfileList AutoEqCatalog::profilesMatching(std::string_view deviceName) const {
    const Tokens device = tokensOf(withoutCopyNumber(deviceName)).plain;

    std::vector<NameTokens> models;
    std::vector<std::size_t> ranks;
    // Starting at 1 keeps models of rank 0 out when nothing matches.
    std::size_t bestRank = 1;
    for (const AutoEqCatalogProfile& profile : profiles) {
        models.push_back(tokensOf(profile.model));
        ranks.push_back(rank(models.back().plain, device));
        bestRank = std::max(bestRank, ranks.back());
    }

    AutoEqProfileList matches;
    for (std::size_t index = 0; index < profiles.size(); ++index) {
        // `models` and `ranks` run parallel to `profiles`, so one index serves all three. Profiles
        // that share the best rank are all kept, in catalog order, as pointers into the catalog.
        if (ranks[index] == bestRank && !isOfUncertainGeneration(models[index], models, device))
            matches.push_back(&profiles[index]);
    }
    return matches;
}

}  // namespace lq
