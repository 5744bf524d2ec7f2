/*
 * Checks how headphone profiles are found and listed: by a typed query, by the name of an output
 * device, by brand, and by the row chosen in a list. The first three build a small catalog whose
 * near-identical names make a loose match show up as an extra result. Expected lists fix the order
 * as well as the content.
 */
#include "AppState/Catalog/AuditionRowOrder.h"
#include "AppState/Catalog/AutoEqBrandIndex.h"
#include "support/EqualizerFixtures.h"

#include <gmock/gmock.h>

namespace lq {
namespace {

using namespace testing;
using Names = std::vector<std::string>;

Names modelsOf(const AutoEqProfileList& profiles) {
    Names models;
    for (const AutoEqCatalogProfile* profile : profiles)
        models.push_back(profile->model);
    return models;
}

TEST(CatalogSearch, RanksTheExactModelFirstAndTheSourceLast) {
    const AutoEqCatalog catalog = catalogOf({{"Zed 600", "HD Lab 5"},
                                             {"HD 600 Balanced"},
                                             {"HD 660S2"},
                                             {"HD 6XX"},
                                             {"Hď 600"},
                                             {"Other", "HD 600", "in-ear"}});
    // For "hd 600" the accent in "Hď" is ignored, which makes that model the exact match; next
    // come the longer model, the one with "HD" only in its source, and the one with both words
    // there. A number must match a whole run of digits: "6" finds "6XX" but neither "600" nor
    // "660S2".
    for (const auto& [query, models] : std::vector<std::pair<std::string, Names>>{
             {"hd 600", {"Hď 600", "HD 600 Balanced", "Zed 600", "Other"}},
             {"6", {"HD 6XX"}},
             {"60", {}},
             {"zed 5", {}},
             {"660s", {"HD 660S2"}},
             {"IN-EAR", {"Other"}},
         })
        EXPECT_EQ(modelsOf(catalog.search(query, 99)), models) << query;

    // A blank query lists the catalog in its own order, cut to the limit.
    EXPECT_THAT(modelsOf(catalog.search(" ", 2)), ElementsAre("Zed 600", "HD 600 Balanced"));
    EXPECT_THAT(modelsOf(catalog.search("hd 600", 1)), ElementsAre("Hď 600"));
    EXPECT_THAT(catalog.search("hd", -1), IsEmpty());
}

TEST(DeviceMatching, ProposesTheNamedModelButNeverGuessesAGeneration) {
    const AutoEqCatalog catalog = catalogOf({{"Acme Buds"},
                                             {"Acme Buds Pro"},
                                             {"Acme Buds Pro 2"},
                                             {"Acme Buds Pro 2 (ANC on)"},
                                             {"Acme Loop"},
                                             {"Acme Loop2"},
                                             {"Acme Halo"},
                                             {"Acme Halo Gen 3"},
                                             {"Acme Wave (2nd generation)"},
                                             {"Acme X1"},
                                             {"Acme X12"}});
    // The brand may be missing and an owner's name may precede the model, but the generation must
    // be certain. "Buds Pro" could be the Pro or the Pro 2, and "Loop" the Loop or the Loop2, so
    // neither proposes anything. "Wave" gets nothing either, since the catalog holds only its
    // second generation. "Buds (Pro)" is matched without the part in parentheses.
    for (const auto& [device, models] : std::vector<std::pair<std::string, Names>>{
             {"Zoë’s BUDS PRO 2", {"Acme Buds Pro 2", "Acme Buds Pro 2 (ANC on)"}},
             {"Buds (Pro)", {"Acme Buds"}},
             {"Buds Pro", {}},
             {"Buds Pro #2 ", {}},
             {"Loop", {}},
             {"Halo", {}},
             {"Wave", {}},
             {"Wave 2nd Generation", {"Acme Wave (2nd generation)"}},
             {"Acme-X1", {"Acme X1"}},
             {"X1", {}},
             {"(", {}},
         })
        EXPECT_EQ(modelsOf(catalog.profilesMatching(device)), models) << device;
}

TEST(BrandIndex, ABrandIsTheFirstWordUnlessItIsKnownToHaveSeveral) {
    // A brand of several words must end where a word ends: "Acousticsx" leaves just "Ambient".
    // Where the brand is the whole model, as in "64 Audio", the full name is returned instead of
    // an empty rest.
    for (const auto& [model, brand, rest] : {std::tuple{"Bang & Olufsen Beoplay H95", "Bang & Olufsen", "Beoplay H95"},
                                             {"Bang&Olufsen H95", "Bang&Olufsen", "H95"},
                                             {"AMBIE\u0301NT dynamics  Lyndale", "AMBIE\u0301NT dynamics", "Lyndale"},
                                             {"Ambient Acousticsx 1", "Ambient", "Acousticsx 1"},
                                             {"64 Audio", "64 Audio", "64 Audio"},
                                             {" ", "", " "}}) {
        EXPECT_EQ(AutoEqBrandIndex::brandName(model), brand);
        EXPECT_EQ(AutoEqBrandIndex::modelNameWithoutBrand(brand, model), rest);
    }
    EXPECT_EQ(AutoEqBrandIndex::modelNameWithoutBrand("Acme", "Acmex 5"), "Acmex 5");
}

TEST(BrandIndex, WellReviewedBrandsComeFirstUnderTheirUsualSpelling) {
    // ZED gets six models from "RTINGS" and leads. Écho gets five: its in-ear entry repeats model
    // 1 and its sixth model is spelled "rtings", so it stays among the others.
    std::vector<Headphone> headphones{
        {"Zed 1"}, {"b10 x"}, {"B9 x"}, {"b9 y"}, {"Écho 1", "RTINGS", "in-ear"}, {"Écho 6", "rtings"}};
    for (int number = 1; number <= 6; ++number)
        headphones.push_back({fmt::format("ZED {}", number), "RTINGS"});
    for (int number = 1; number <= 5; ++number)
        headphones.push_back({fmt::format("Écho {}", number), "RTINGS"});
    const AutoEqCatalog catalog = catalogOf(headphones);

    const AutoEqBrandIndex index{catalog};
    // Seven Zed profiles make six models, because "Zed 1" and "ZED 1" count once, and the more
    // frequent spelling names the brand. Numbers sort by value, b9 before b10.
    EXPECT_THAT(index.brands,
                ElementsAre(FieldsAre("zed", "ZED", SizeIs(7), 6, true), FieldsAre("b9", "B9", _, 2, false),
                            FieldsAre("b10", "b10", _, 1, false), FieldsAre("echo", "Écho", _, 6, false)));
    EXPECT_EQ(index.modelCount, 15);
    EXPECT_EQ(index.knownBrands().size(), 1);
    EXPECT_EQ(index.otherBrands().front().name, "B9");
}

TEST(AuditionRowOrder, TheSelectionStaysOnTheRowThatWasChosen) {
    using namespace AuditionRowOrder;
    const std::vector<std::string_view> rows{"a", "x", "in-brand:x", "in-brand:y"};

    // One profile may stand in two rows. The chosen row is kept while it shows the selected
    // profile; otherwise the profile's first row is taken, and an ID without a row comes back
    // unchanged.
    EXPECT_EQ(rowID("x", "in-brand:x", rows), "in-brand:x");
    EXPECT_EQ(rowID("x", "a", rows), "x");
    EXPECT_EQ(rowID("y", {}, rows), "in-brand:y");
    EXPECT_EQ(rowID("z", "in-brand:z", rows), "z");
    EXPECT_EQ(rowID({}, "a", rows), std::nullopt);

    // Steps count rows, not profiles, so "x" moves on to the same profile under its brand, and
    // they stop at either end. From an unknown row a forward step enters at the top; with no row,
    // a step of 0 enters at the bottom.
    EXPECT_EQ(step(1, "x", rows), "in-brand:x");
    EXPECT_EQ(step(-1, "a", rows), "a");
    EXPECT_EQ(step(9, "a", rows), "in-brand:y");
    EXPECT_EQ(step(1, "z", rows), "a");
    EXPECT_EQ(step(0, {}, rows), "in-brand:y");
    EXPECT_EQ(step(1, "a", {}), std::nullopt);
}

}  // namespace
}  // namespace lq
