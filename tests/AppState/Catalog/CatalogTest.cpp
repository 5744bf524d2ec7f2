/*
 * Checks how an AutoEq catalog is decoded, validated and installed into the equalizer's state. The
 * decoding tests encode a catalog of three profiles, damage the text or the object, and compare
 * the message of the refusal. The install tests put its last profile into the fixture's state and
 * follow the saved presets and the outputs bound to them.
 */
#include "AppState/Equalizer/StateFixture.h"
#include "Platform/Text/Strings.h"
#include "support/TemporaryFolder.h"

namespace lq {
namespace {

using testing::ElementsAre;
using Refusal = AutoEqCatalogError;

class Catalog : public StateFixture {
protected:
    AutoEqCatalog catalog = catalogOf({{"Acme One"}, {"Acme One", "Lab", "in-ear"}, {"Acme One", "Other"}});
    // A reference into the vector: a change to `profile` shows in `catalog.encode()`. Adding to
    // `catalog.profiles` could leave it dangling.
    AutoEqCatalogProfile& profile = catalog.profiles[2];
};

TEST_F(Catalog, NamesCarryTheFormFactorOnlyWhereTheyMust) {
    // The first two share model and source, so the form factor must tell them apart; the third is
    // the only one from "Other" and goes without.
    const AutoEqCatalog decoded = AutoEqCatalog::decode(catalog.encode());
    EXPECT_EQ(decoded.profiles[0].presetName(), "AutoEq · Acme One · Lab · over-ear");
    EXPECT_EQ(decoded.profiles[1].presetName(), "AutoEq · Acme One · Lab · in-ear");
    EXPECT_EQ(decoded.profiles[2].presetName(), "AutoEq · Acme One · Other");
    EXPECT_EQ(*decoded.profileForPresetID(profile.presetId), profile);
    EXPECT_EQ(decoded.profileForPresetID(flatID), nullptr);
    EXPECT_TRUE(AutoEqCatalog::decode(catalogOf({}).encode()).presetIDs().empty());
}

TEST_F(Catalog, ADocumentOfAnotherShapeIsInvalid) {
    const std::string good = catalog.encode();
    // Each pair spoils one thing in a good document: `-1e39` lies beyond a `float`, for instance,
    // and a `profileCount` of 4 disagrees with the three profiles.
    for (const auto& [from, to] : {std::pair{"{", "["},
                                   {"\"q\"", "\"Q\""},
                                   {"lowShelf", "notch"},
                                   {"-6.3", "-1e39"},
                                   {"\"MIT\"", "\"mit\""},
                                   {"c0ffee", ""},
                                   {"\"profiles\":[", "\"profiles\":[7,"},
                                   {"\"profileCount\":3", "\"profileCount\":4"}})
        EXPECT_EQ(refusalOf([document = replacingAll(good, from, to)] { return AutoEqCatalog::decode(document); }),
                  "The bundled AutoEq catalog is invalid.")
            << from;

    catalog.schemaVersion = 2;
    EXPECT_EQ(refusalOf([&] { return AutoEqCatalog::decode(catalog.encode()); }),
              "Unsupported AutoEq catalog version 2.");
    EXPECT_EQ(refusalOf([] { return AutoEqCatalog::load(TemporaryFolder{}.path()); }),
              "The offline headphone catalog is missing.");
}

TEST_F(Catalog, OneBadProfileFailsItByName) {
    const AutoEqCatalogProfile good = profile;
    // The second damage copies the first profile's preset ID, yet the refusal still says p2: the
    // name does not come from `presetId`.
    const std::vector<std::function<void()>> damages{
        [&] { profile.presetId = "p2"; },
        [&] { profile.presetId = catalog.profiles[0].presetId; },
        [&] { profile.source = "Lab"; },
        [&] { profile.model = " "; },
        [&] { profile.fixedBandPreampDb = -12.26F; },
        [&] { profile.fixedBandGainsDb[3] = 12.1F; },
        [&] { profile.parametricPreampDb = 0.1F; },
        [&] { profile.parametricFilters.pop_back(); },
        [&] { profile.parametricFilters[0].type = EqualizerFilterType::highPass; },
    };
    for (const auto& damage : damages) {
        // Assigning through the reference repairs the catalog's own entry, so each damage is
        // tested alone.
        profile = good;
        damage();
        EXPECT_EQ(refusalOf([&] { return AutoEqCatalog::decode(catalog.encode()); }), "AutoEq profile p2 is invalid.")
            << &damage - damages.data();
    }
}

TEST_F(Catalog, InstallingReplacesAnEarlierCopyInEitherFormAndUnderAnyName) {
    profile.fixedBandPreampDb = -12.25F;
    state.presets.push_back(profile.fixedBandPreset());
    EXPECT_EQ(state.presets.back().preampDb, -12);

    // The first pass replaces the fixed-band copy pushed above, the second the parametric one that
    // the first installed. Both are renamed beforehand, so only the preset ID can identify them.
    for (const OutputBinding& output : {dac, speakers}) {
        state.renamePreset(profile.presetId, "Mine");
        EXPECT_EQ(state.installAutoEqProfile(profile, output), profile.presetId);
        EXPECT_THAT(namesOf(state.savedPresets()), ElementsAre("Bass", "Studio", "AutoEq · Acme One · Other"));
        EXPECT_EQ(state.presets.back().bands, profile.parametricFilters);
        EXPECT_EQ(state.presetIDForDevice(output.deviceUID), profile.presetId);
    }
    EXPECT_EQ(state.activePresetId, flatID);

    // With Bass on the speakers there is no catalog preset to remove from them; the DAC still has
    // one.
    state.saveDeviceProfile(bassID, speakers);
    EXPECT_FALSE(state.removeAutoEqDeviceProfile("speakers", catalog.presetIDs()));
    EXPECT_TRUE(state.removeAutoEqDeviceProfile("dac", catalog.presetIDs()));
}

TEST_F(Catalog, InstallingNeverReplacesTheUsersEdits) {
    expectRefusal(Error::invalidDeviceProfile(""), [&] { state.installAutoEqProfile(profile, {}); });
    state.setActivePresetID(state.installAutoEqProfile(profile, dac));
    state.setActivePreamp(-1);
    // The preamp edit changed the installed copy in place, and another install under the same ID
    // would overwrite it.
    expectRefusal(Error::duplicatePresetID(profile.presetId), [&] { state.installAutoEqProfile(profile, speakers); });

    // The invalid profile is reported ahead of the preset ID, which is still taken.
    profile.model.clear();
    expectRefusal(Refusal::invalidProfile("p2"), [&] { state.installAutoEqProfile(profile, speakers); });
}

}  // namespace
}  // namespace lq
