#include "AppState/Catalog/AutoEqCatalog.h"
#include "Platform/Text/Folding.h"
#include "Platform/Text/Strings.h"

#include <algorithm>
#include <numeric>

namespace lq {
namespace {

/// Lower is better; each word that only the source or the form factor holds adds one to `needsOtherFields`.
enum Score { exactModel, allWordsInModel, needsOtherFields };

bool isShortNumber(std::string_view word) {
    return word.size() <= 2 && consistsOf(word, isAsciiDigit);
}

/// "6" is in "hd 6xx", but not in "hd 660".
bool containsWholeNumber(std::string_view text, std::string_view number) {
    const auto isDigitAt = [&](std::size_t offset) { return offset < text.size() && isAsciiDigit(text[offset]); };
    for (auto offset = text.find(number); offset != std::string_view::npos; offset = text.find(number, offset + 1)) {
        if ((offset == 0 || !isDigitAt(offset - 1)) && !isDigitAt(offset + number.size()))
            return true;
    }
    return false;
}

bool contains(std::string_view text, std::string_view word) {
    return text.find(word) != std::string_view::npos;
}

/// A word of the query, judged once for the whole catalog rather than once for each profile.
struct Word {
    std::string_view text;
    bool isShortNumber = false;
};

std::optional<int> score(const AutoEqCatalogProfile& profile, std::string_view query, const std::vector<Word>& words) {
    // The decoder folds a profile's texts once; a profile made otherwise is folded here.
    const bool isFolded = !profile.searchTexts.model.empty();
    const AutoEqSearchTexts made =
        isFolded ? AutoEqSearchTexts{}
                 : AutoEqSearchTexts{folded(profile.model), folded(profile.source), folded(profile.formFactor)};
    const AutoEqSearchTexts& texts = isFolded ? profile.searchTexts : made;
    const std::string& model = texts.model;
    int wordsOutsideModel = 0;
    for (const auto& [word, isNumber] : words) {
        if (isNumber) {
            if (!containsWholeNumber(model, word))
                return std::nullopt;
        } else if (!contains(model, word)) {
            if (!contains(texts.source, word) && !contains(texts.formFactor, word))
                return std::nullopt;
            ++wordsOutsideModel;
        }
    }
    if (wordsOutsideModel > 0)
        return needsOtherFields + wordsOutsideModel;
    return model == query ? exactModel : allWordsInModel;
}

}  // namespace

AutoEqProfileList AutoEqCatalog::search(std::string_view query, std::int64_t limit) const {
    const std::string foldedQuery = folded(query);
    std::vector<Word> words;
    for (const std::string_view word : splitWords(foldedQuery))
        words.push_back({.text = word, .isShortNumber = isShortNumber(word)});

    struct Match {
        int score;
        const AutoEqCatalogProfile* profile;
    };
    // A word of one or two letters matches most of the catalog; growing the list as it goes would copy it many times.
    std::vector<Match> matches;
    matches.reserve(profiles.size());
    int worst = 0;
    for (const AutoEqCatalogProfile& profile : profiles) {
        if (const std::optional<int> found = score(profile, foldedQuery, words)) {
            matches.push_back({*found, &profile});
            worst = std::max(worst, *found);
        }
    }

    // There are only a few scores, so the matches are ordered by counting them. Those of one score keep the
    // catalog's order.
    std::vector<std::size_t> nextPlace(static_cast<std::size_t>(worst) + 1, 0);
    for (const Match& match : matches)
        ++nextPlace[static_cast<std::size_t>(match.score)];
    std::exclusive_scan(nextPlace.begin(), nextPlace.end(), nextPlace.begin(), std::size_t{0});
    AutoEqProfileList best(matches.size());
    for (const Match& match : matches)
        best[nextPlace[static_cast<std::size_t>(match.score)]++] = match.profile;

    best.resize(static_cast<std::size_t>(std::clamp<std::int64_t>(limit, 0, std::ssize(best))));
    return best;
}

}  // namespace lq
