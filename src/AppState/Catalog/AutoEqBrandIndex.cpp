/*
 * Groups the catalog's profiles by the brand that their model names begin with, and orders the
 * brands for display. The constructor derives a spelling and a folded key for each profile,
 * gathers equal keys in one bucket, then turns the buckets into brands and sorts them. The two
 * span accessors depend on that order, and the brands hold pointers to the catalog's own profiles.
 */
#include "AppState/Catalog/AutoEqBrandIndex.h"

#include "AppState/Catalog/MultiWordBrands.h"
#include "Platform/Text/Collation.h"
#include "Platform/Text/Folding.h"
#include "Platform/Text/Strings.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <unordered_set>

namespace lq {
namespace {

// Counted in distinct folded models from the reference source, so several profiles of one model
// there count once.
constexpr std::size_t modelsOfAKnownBrand = 6;

/// One brand while the index is built.
class Bucket {
public:
    void add(const AutoEqCatalogProfile& profile, const std::string& spelling) {
        profiles_.push_back(&profile);
        // A spelling joins the order list at its first use only, so the list holds each one once,
        // in catalog order.
        if (++spellings_[spelling] == 1)
            spellingOrder_.push_back(spelling);
        const std::string model = folded(profile.model);
        models_.insert(model);
        if (profile.source == AutoEqBrandIndex::referenceSource)
            rtingsModels_.insert(model);
    }

    [[nodiscard]] AutoEqBrand brand() const {
        // On a tie `max_element` returns the first, so the spelling met earliest wins. The list is
        // not empty, because the constructor adds a profile to each bucket right after making it.
        const std::string& name = *std::ranges::max_element(
            spellingOrder_, {}, [&](const std::string& spelling) { return spellings_.at(spelling); });
        return {.id = AutoEqBrandIndex::brandKey(name),
                .name = name,
                .profiles = profiles_,
                .modelCount = static_cast<int>(models_.size()),
                .isKnown = rtingsModels_.size() >= modelsOfAKnownBrand};
    }

private:
    AutoEqProfileList profiles_;
    std::map<std::string, int> spellings_;
    std::vector<std::string> spellingOrder_;
    std::unordered_set<std::string> models_;
    std::unordered_set<std::string> rtingsModels_;
};

std::string_view firstWord(std::string_view text) {
    const std::vector<std::string_view> words = splitWords(text);
    return words.empty() ? std::string_view{} : words.front();
}

/// The brands of several words that begin with this folded word.
std::span<const std::string_view> multiWordBrandsBeginningWith(const std::string& word) {
    static const auto byFirstWord = [] {
        std::unordered_map<std::string, std::vector<std::string_view>> lookup;
        for (const std::string_view brand : multiWordBrands)
            lookup[folded(firstWord(brand))].push_back(brand);
        return lookup;
    }();
    const auto found = byFirstWord.find(word);
    if (found == byFirstWord.end())
        return {};
    return found->second;
}

/// The length of `brand` as `model` spells it, when the model's name begins with it as whole words; else 0.
std::size_t leadingBrandLength(std::string_view brand, std::string_view model) {
    // "Foo Bar" against "Foo Barista 2" matches 7 bytes, but "i" follows, so the result is 0.
    // Against "foo bar 2" a space follows and the result is 7. Without a match the length is
    // already 0.
    const std::size_t length = foldedPrefixLength(model, brand).value_or(0);
    const std::string_view rest = model.substr(length);
    return rest.empty() || isWhitespace(firstCodePoint(rest).value) ? length : 0;
}

bool isListedBefore(const AutoEqBrand& a, const AutoEqBrand& b) {
    return a.isKnown != b.isKnown ? a.isKnown : std::is_lt(localizedStandardCompare(a.name, b.name));
}

}  // namespace

std::string AutoEqBrand::modelName(const AutoEqCatalogProfile& profile) const {
    return AutoEqBrandIndex::modelNameWithoutBrand(name, profile.model);
}

AutoEqBrandIndex::AutoEqBrandIndex(const AutoEqCatalog& catalog) {
    std::vector<Bucket> buckets;
    std::unordered_map<std::string, std::size_t> bucketByKey;
    for (const AutoEqCatalogProfile& profile : catalog.profiles) {
        const std::string spelling = brandName(profile.model);
        // `buckets.size()` is the index that a new bucket is about to get; for a key already
        // present, `try_emplace` keeps the old index. Indices stay right when the vector grows,
        // where references would not.
        const auto [entry, isNew] = bucketByKey.try_emplace(brandKey(spelling), buckets.size());
        if (isNew)
            buckets.emplace_back();
        buckets[entry->second].add(profile, spelling);
    }

    for (const Bucket& bucket : buckets) {
        brands.push_back(bucket.brand());
        modelCount += brands.back().modelCount;
    }
    std::ranges::stable_sort(brands, isListedBefore);
}

std::span<const AutoEqBrand> AutoEqBrandIndex::knownBrands() const {
    // The binary search works only while the known brands all stand before the others, as the
    // constructor's sort leaves them.
    return {brands.begin(), std::ranges::partition_point(brands, &AutoEqBrand::isKnown)};
}

std::span<const AutoEqBrand> AutoEqBrandIndex::otherBrands() const {
    return std::span{brands}.subspan(knownBrands().size());
}

std::string AutoEqBrandIndex::brandName(std::string_view model) {
    const std::string_view word = firstWord(model);
    std::size_t longest = 0;
    // The longest match wins whatever the table's order: with "Foo Bar" and "Foo Bar Baz" listed,
    // "Foo Bar Baz 3" gets the latter.
    for (const std::string_view brand : multiWordBrandsBeginningWith(folded(word)))
        longest = std::max(longest, leadingBrandLength(brand, model));
    return std::string{longest > 0 ? model.substr(0, longest) : word};
}

std::string AutoEqBrandIndex::brandKey(std::string_view brand) {
    return folded(brand);
}

std::string AutoEqBrandIndex::modelNameWithoutBrand(std::string_view brand, std::string_view model) {
    const std::size_t length = leadingBrandLength(brand, model);
    const std::string_view rest = model.substr(length);
    if (length == 0 || isBlank(rest))
        return std::string{model};
    // The first word is a view into `rest`, so its start skips the space after the brand and the
    // copy runs to the model's end, inner spaces kept. The blank check above guarantees that there
    // is such a word.
    return std::string{firstWord(rest).data(), rest.data() + rest.size()};
}

}  // namespace lq
