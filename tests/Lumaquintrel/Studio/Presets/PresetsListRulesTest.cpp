/*
 * Checks how the presets list is laid out in rows, and what is said, highlighted and walked by the
 * keys, without a window. Listing holds a decoded catalog with the brand index and key table made
 * from it; a test sets its presets, open brands, output name or error, and input() gathers them
 * for PresetsListRows. read() turns the resulting rows into plain lines to compare. The test picks
 * or searches the corrections itself, so the rules order and label what they are given. Rows point
 * into the Listing, which has to outlive them.
 */
#include "AppState/Catalog/AutoEqCatalog.h"
#include "Lumaquintrel/Studio/Presets/List/PresetsListRows.h"
#include "support/EqualizerFixtures.h"

#include <gmock/gmock.h>

namespace lq {
namespace {

using testing::ElementsAre;

/// A catalog that went through the decoder, with its brand index, and what the rules are given of both.
struct Listing {
    // Declared first because `brands` and `keys` are built from it, and members are built in the
    // order they are declared. The brands point at its profiles, so it must not be changed or
    // replaced afterwards.
    AutoEqCatalog catalog;
    AutoEqBrandIndex brands{catalog};
    PresetsPageFacts::CorrectionKeys keys{catalog};
    // False hands the rules no key table, so that they make each correction's key themselves.
    bool hasKeyTable = true;
    std::vector<StudioPresetSection> sections;
    /// Of `sections`, as the rules are given them.
    mutable std::vector<StudioPresetSectionView> views;
    std::set<std::string> openBrands;
    std::optional<std::string> catalogError;
    std::optional<std::string> outputName = "HD 600";

    explicit Listing(const std::vector<Headphone>& headphones)
        : catalog(AutoEqCatalog::decode(catalogOf(headphones).encode())) {}

    // Each call adds a section of its own and numbers its presets from 1, so a second call on one
    // Listing would repeat the numbers of the first.
    void withPresets(const std::vector<std::string>& names) {
        StudioPresetSection& section = sections.emplace_back(StudioPresetSection{StudioPresetKind::saved, {}});
        for (const std::string& name : names)
            section.presets.push_back(graphicPreset(section.presets.size() + 1, name));
    }

    // The views hold pointers to the presets in `sections`, and the next call refills `views`, so
    // an Input is for use at once, before another is made or a preset is added. The query filters
    // nothing here: presets and headphones are passed on as given, and a test gives those that
    // should count as found. Without a loaded catalog, the brand index and the key table are both
    // null.
    [[nodiscard]] PresetsListRows::Input input(const AutoEqProfileList& headphones, std::string_view query,
                                               bool isLoaded = true) const {
        views.clear();
        for (const StudioPresetSection& section : sections) {
            StudioPresetSectionView& view = views.emplace_back(StudioPresetSectionView{section.kind, {}});
            for (const EqualizerPreset& preset : section.presets)
                view.presets.push_back(&preset);
        }
        return {.sections = views,
                .headphones = headphones,
                .brandIndex = isLoaded ? &brands : nullptr,
                .correctionKeys = isLoaded && hasKeyTable ? &keys : nullptr,
                .openBrands = openBrands,
                .query = query,
                .isCatalogLoaded = isLoaded,
                .catalogError = catalogError,
                .outputName = outputName};
    }

    /// Each row as its kind and its words, the way a user reads the list.
    [[nodiscard]] std::vector<std::string> read(const AutoEqProfileList& headphones, std::string_view query,
                                                bool isLoaded = true) const {
        // Corrections are indented by two spaces, and a brand starts with "v" when open or ">"
        // when folded, so that one string shows both the kind and the state of a row. Headers,
        // presets, messages and the credit share the default case and appear as their bare text.
        std::vector<std::string> lines;
        for (const PresetsListRow& row : PresetsListRows::rows(input(headphones, query, isLoaded))) {
            switch (row.kind) {
            case PresetsRowKind::divider: lines.emplace_back("—"); break;
            case PresetsRowKind::correction: lines.push_back("  " + PresetsListRows::correctionTitle(row)); break;
            case PresetsRowKind::brand: lines.push_back((row.isOpen ? "v " : "> ") + row.text); break;
            default: lines.push_back(PresetsListRows::correctionTitle(row));
            }
        }
        return lines;
    }
};

// The order given decides the profile numbers: HD 600 is p0, HD 650 is p1 and Porta Pro is p2. The
// brands are sorted by name instead, so Koss is brands[0] and Sennheiser is brands[1].
const std::vector<Headphone> someHeadphones{{"Sennheiser HD 600"}, {"Sennheiser HD 650"}, {"Koss Porta Pro"}};

TEST(PresetsListRules, TheHeadphonesSectionSaysWhyItsCorrectionsAreListed) {
    Listing listing{someHeadphones};
    const AutoEqCatalog& catalog = listing.catalog;
    const AutoEqProfileList suggested{&catalog.profiles.front()};

    // Suggestions for the output stand above the brands, and only the brands end with the credit.
    EXPECT_THAT(listing.read(suggested, ""),
                ElementsAre("—", "Suggested for HD 600", "  Sennheiser HD 600", "—", "3 headphones, by brand", "—",
                            "Other brands", "> Koss", "> Sennheiser", "Made with AutoEq"));
    listing.outputName.reset();
    EXPECT_EQ(listing.read(suggested, "")[1], "Suggested for this output");

    // A search hides the brands. Its count heads the results, after a divider only below presets.
    const AutoEqProfileList found = catalog.search("sennheiser", catalog.profileCount);
    EXPECT_THAT(listing.read(found, " sennheiser "),
                ElementsAre("2 matches", "  Sennheiser HD 600", "  Sennheiser HD 650", "Made with AutoEq"));
    listing.withPresets({"Sennheiser night"});
    // Only one profile is passed although two match the word: the count comes from the list given,
    // not from a search of the catalog.
    EXPECT_THAT(listing.read({&catalog.profiles.front()}, "sennheiser"),
                ElementsAre("Sennheiser night", "—", "1 match", "  Sennheiser HD 600", "Made with AutoEq"));

    // A query of spaces is no search: the brands show, with no match count.
    EXPECT_EQ(listing.read({}, "   ")[2], "3 headphones, by brand");
}

TEST(PresetsListRules, AListWithNothingToShowSaysSo) {
    Listing listing{someHeadphones};
    EXPECT_THAT(listing.read({}, "  zzz "), ElementsAre("No presets or headphones match “zzz”."));

    // Without a catalog, its loader's reason stands in for the corrections while searching, and only then.
    listing.catalogError = "The offline headphone catalog is missing.";
    listing.withPresets({"Zzz"});
    EXPECT_THAT(listing.read({}, "zzz", false), ElementsAre("Zzz", "The offline headphone catalog is missing."));
    EXPECT_THAT(listing.read({}, "", false), ElementsAre("Zzz"));
}

TEST(PresetsListRules, CountsAreGroupedAsInEnglish) {
    std::vector<Headphone> many;
    many.reserve(1234);
    for (int number = 0; number < 1234; ++number)
        many.push_back({"Acme Model " + std::to_string(number)});
    Listing listing{many};
    // The limit is the size of the whole catalog, so that no match is cut off and the count
    // reaches four digits.
    const AutoEqProfileList found = listing.catalog.search("acme", listing.catalog.profileCount);
    EXPECT_EQ(listing.read(found, "acme").front(), "1,234 matches");
    EXPECT_EQ(listing.read({}, "")[1], "1,234 headphones, by brand");
    EXPECT_EQ(PresetsListRows::brandSpokenName(listing.brands.brands.front()), "Acme, 1,234 headphones");

    Listing one{{{"Koss Porta Pro"}}};
    EXPECT_EQ(PresetsListRows::brandSpokenName(one.brands.brands.front()), "Koss, 1 headphone");
    EXPECT_EQ(PresetsListRows::matchCountText(1), "1 match");
}

TEST(PresetsListRules, AnOpenBrandListsItsModelsWithoutItsNameAndTheArrowKeysWalkThemToo) {
    Listing listing{someHeadphones};
    const AutoEqCatalog& catalog = listing.catalog;
    listing.openBrands = {listing.brands.brands[1].id};
    listing.withPresets({"Mine"});
    const AutoEqProfileList suggested{&catalog.profiles.front()};

    EXPECT_THAT(listing.read(suggested, ""),
                ElementsAre("Mine", "—", "Suggested for HD 600", "  Sennheiser HD 600", "—", "3 headphones, by brand",
                            "—", "Other brands", "> Koss", "v Sennheiser", "  HD 600", "  HD 650", "Made with AutoEq"));
    // The keys walk the rows that can be chosen, a correction that is listed twice both times; the catalog's table of
    // keys gives each the key that it would make itself.
    for (const bool hasKeyTable : {true, false}) {
        listing.hasKeyTable = hasKeyTable;
        EXPECT_THAT(
            PresetsListRows::rowIDs(PresetsListRows::rows(listing.input(suggested, ""))),
            ElementsAre(listing.sections[0].presets[0].id, "autoeq:p0", "in-brand:autoeq:p0", "in-brand:autoeq:p1"));
    }
    // A profile of another catalog has no key in this one's table.
    const Listing other{someHeadphones};
    // The other catalog has equal contents, so a lookup by name or number would find a key here.
    // The profile has to be one of this catalog's own objects.
    EXPECT_EQ(listing.keys.of(other.catalog.profiles[0], false), std::nullopt);
    EXPECT_EQ(listing.keys.of(catalog.profiles[2], true), "in-brand:autoeq:p2");
    // A search leaves the brands open, but out of the list.
    EXPECT_EQ(PresetsListRows::rowIDs(PresetsListRows::rows(listing.input(suggested, "hd"))).size(), 2);
}

TEST(PresetsListRules, ASearchListsItsRowsAndKeysInTheStorageOfTheLastListingAsIfMadeAfresh) {
    Listing listing{someHeadphones};
    listing.openBrands = {listing.brands.brands[1].id};
    listing.withPresets({"Mine"});
    const AutoEqProfileList suggested{&listing.catalog.profiles.front()};
    // The full listing makes 13 rows and the search for "hd" only 5, so the second fits in the
    // room of the first and the vector need not move.
    std::vector<PresetsListRow> rows = PresetsListRows::rows(listing.input(suggested, ""));
    std::vector<std::string_view> ids;
    PresetsListRows::rowIDs(rows, ids);
    const PresetsListRow* const storage = rows.data();
    PresetsListRows::rows(listing.input(suggested, "hd"), rows);
    EXPECT_EQ(rows.data(), storage);
    EXPECT_EQ(rows, PresetsListRows::rows(listing.input(suggested, "hd")));
    // The ids are string_views, not copies, so those taken from the first listing mean nothing
    // once the rows are refilled and have to be gathered again.
    PresetsListRows::rowIDs(rows, ids);
    EXPECT_EQ(ids, PresetsListRows::rowIDs(rows));
}

// mark() compares its first id with a row's key, which differs between the two rows, and its
// second with the preset id of the profile, which they share. The highlight thus falls on one row
// and the playing mark on both.
TEST(PresetsListRules, OnlyTheChosenOfTwoRowsOfOneCorrectionIsHighlightedButBothPlay) {
    Listing listing{someHeadphones};
    listing.openBrands = {listing.brands.brands[1].id};
    auto rows = PresetsListRows::rows(listing.input({&listing.catalog.profiles.front()}, ""));
    for (PresetsListRow& row : rows)
        PresetsListRows::mark(row, "in-brand:autoeq:p0", listing.catalog.profiles[0].presetId);
    std::vector<std::string> highlighted;
    std::vector<std::string> playing;
    for (const PresetsListRow& row : rows) {
        if (row.isHighlighted)
            highlighted.emplace_back(row.key());
        if (row.isPlaying)
            playing.emplace_back(row.key());
    }
    EXPECT_THAT(highlighted, ElementsAre("in-brand:autoeq:p0"));
    EXPECT_THAT(playing, ElementsAre("autoeq:p0", "in-brand:autoeq:p0"));
}

TEST(PresetsListRules, AScreenReaderHearsARowsValueThenWhatItDoes) {
    Listing listing{someHeadphones};
    listing.openBrands = {listing.brands.brands[1].id};
    auto rows = PresetsListRows::rows(listing.input({&listing.catalog.profiles.front()}, ""));
    // Nothing is chosen and HD 650 plays. It is listed only inside its open brand, so "Playing"
    // takes the place of its second line in the last sentence heard, while HD 600 keeps its line
    // in both places.
    for (PresetsListRow& row : rows)
        PresetsListRows::mark(row, std::nullopt, listing.catalog.profiles[1].presetId);
    std::vector<std::string> heard;
    for (const PresetsListRow& row : rows)
        if (const std::string said = PresetsListRows::spokenDescription(row, "Second line"); !said.empty())
            heard.push_back(said);
    EXPECT_THAT(heard, ElementsAre("Second line. Shows this correction. Double-click to play it.",
                                   "collapsed. Shows its headphones.", "expanded. Hides its headphones.",
                                   "Second line. Shows this correction. Double-click to play it.",
                                   "Playing. Shows this correction. Double-click to play it."));

    // The tool tip: a correction's two lines, inside its brand without the brand's name; none for a brand.
    EXPECT_EQ(PresetsListRows::help(rows[rows.size() - 2], "oratory1990 · over the ear"),
              "HD 650\noratory1990 · over the ear");
    EXPECT_EQ(PresetsListRows::help(rows[1], "x"), "");
}

// The arguments are the row hovered so far, whether the pointer enters, and the row that it enters
// or leaves. Entering replaces what was there; leaving clears it only when both name the same row.
TEST(PresetsListRules, LeavingARowForgetsTheHoverOnlyWhileItIsStillThatRows) {
    EXPECT_EQ(PresetsListRows::hovered(std::nullopt, true, "a"), "a");
    // The next row was entered before this one was left.
    EXPECT_EQ(PresetsListRows::hovered("b", false, "a"), "b");
    EXPECT_EQ(PresetsListRows::hovered("a", false, "a"), std::nullopt);
}

}  // namespace
}  // namespace lq
