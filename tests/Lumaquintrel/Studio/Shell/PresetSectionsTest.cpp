/*
 * Checks how presets are grouped into sections by kind, narrowed by a search and ordered around
 * the draft, then how response curves survive a refilled memo and which colours key swatches get.
 * The section tests feed a small shared set of presets to presetSections, and kindsOf reduces the
 * answer to its kinds so that the order can be compared by itself. Expected values are written out
 * by hand, so a change to the section order, the matching rules or the swatch colours has to be
 * made here too.
 */
#include "AppState/Equalizer/BuiltInPresets.h"
#include "Lumaquintrel/DivuduvoControls/Look/StudioPalette.h"
#include "Lumaquintrel/Studio/Shell/Shared/StudioCurves.h"
#include "Lumaquintrel/Studio/Shell/Shared/StudioKeySwatch.h"
#include "Lumaquintrel/Studio/Shell/Shared/StudioPresetSections.h"
#include "Platform/Text/OutsideName.h"

#include <gtest/gtest.h>

namespace lq {
namespace {

using Kind = StudioPresetKind;

// The remaining fields keep their defaults, so presets made here differ in nothing but id and
// name.
EqualizerPreset saved(std::string id, std::string name) {
    return {.id = std::move(id), .name = std::move(name)};
}

// Nothing but the id and name is set, so these must be enough for the preset to be sorted as a
// draft.
const EqualizerPreset draft{.id = BuiltInPresets::draftPresetID, .name = "Recommended, edited"};
const EqualizerPreset warm = saved("a0000000-0000-4000-8000-000000000001", "Warm Évening");
const EqualizerPreset bright = saved("a0000000-0000-4000-8000-000000000002", "Bright");

// The kinds are mixed on purpose: warm and bright stand at opposite ends, so grouping has to
// gather them, and no section comes out right by merely copying the input order.
std::vector<EqualizerPreset> everyKind() {
    return {warm, BuiltInPresets::flat(), draft, BuiltInPresets::recommended(), bright};
}

std::vector<Kind> kindsOf(const std::vector<StudioPresetSection>& sections) {
    std::vector<Kind> kinds;
    kinds.reserve(sections.size());
    for (const auto& section : sections)
        kinds.push_back(section.kind);
    return kinds;
}

// The draft's section comes straight after that of its source's kind. With no source, or with the
// draft as its own source, it falls back to the place after the saved presets.
TEST(PresetSections, TheDraftIsListedBesideTheKindOfItsSource) {
    const struct {
        const EqualizerPreset* source;
        std::vector<Kind> order;
    } cases[] = {
        {nullptr, {Kind::saved, Kind::draft, Kind::factory, Kind::reference}},
        {&warm, {Kind::saved, Kind::draft, Kind::factory, Kind::reference}},
        {&draft, {Kind::saved, Kind::draft, Kind::factory, Kind::reference}},
        {&BuiltInPresets::recommended(), {Kind::saved, Kind::factory, Kind::draft, Kind::reference}},
        {&BuiltInPresets::flat(), {Kind::saved, Kind::factory, Kind::reference, Kind::draft}},
    };
    for (const auto& [source, order] : cases)
        EXPECT_EQ(kindsOf(presetSections(everyKind(), source, "")), order);

    // The search hides the source, not the draft's place.
    const auto searched = presetSections(everyKind(), &BuiltInPresets::flat(), "e");
    // Flat has no "e", so the reference section is gone, yet the draft still stands behind
    // factory, where a source of kind reference puts it. Had the lost match counted as no source,
    // the order would be saved, draft, factory.
    EXPECT_EQ(kindsOf(searched), (std::vector{Kind::saved, Kind::factory, Kind::draft}));
}

TEST(PresetSections, ASearchKeepsTheUsersOrderAndNeverLeavesAnEmptySection) {
    // A query of nothing but white space counts as empty, so it filters nothing out.
    const auto all = presetSections(everyKind(), nullptr, " \n ");
    ASSERT_EQ(all.size(), 4U);
    // Warm stays ahead of Bright as in the input; sorting by name would swap them.
    EXPECT_EQ(all[0].presets, (std::vector{warm, bright}));

    // Spaces around the query are dropped and case is ignored, so this finds Flat alone.
    const auto flat = presetSections(everyKind(), nullptr, "  fLAT ");
    ASSERT_EQ(flat.size(), 1U);
    EXPECT_EQ(flat[0].kind, Kind::reference);

    // The match may start inside the name and must get past a letter outside ASCII; the letters
    // after it differ in case.
    const auto accented = presetSections(everyKind(), nullptr, "ÉVEN");
    ASSERT_EQ(accented.size(), 1U);
    EXPECT_EQ(accented[0].presets, std::vector{warm});

    EXPECT_TRUE(presetSections(everyKind(), nullptr, "nothing like it").empty());
    // A source does not call up a draft section by itself: without a draft in the list there is
    // none.
    EXPECT_EQ(kindsOf(presetSections({warm, BuiltInPresets::flat()}, &warm, "")),
              (std::vector{Kind::saved, Kind::reference}));
}

TEST(PresetSections, ASearchMatchesANameFromOutsideAsItsRowShowsIt) {
    // NOLINTNEXTLINE(misc-misleading-bidirectional): a name that turns text around is what this case is about
    const std::string override = "\u202E";
    // The override is left out of the shown name, so "live txt" matches across the spot where it
    // stood.
    const EqualizerPreset overridden = saved("a0000000-0000-4000-8000-000000000003", "Live " + override + "txt.exe");
    // Nothing visible remains of this name, so its row shows a substitute, which the query
    // "unknown" finds.
    const EqualizerPreset marksOnly = saved("a0000000-0000-4000-8000-000000000004", "\u200F" + override + "\u200F");
    // The name fills the limit with "a" and then runs on, so "tail" lies wholly in the part that
    // is cut off and must not match, while "aaa" does.
    const EqualizerPreset cut =
        saved("a0000000-0000-4000-8000-000000000005", std::string(longestOutsideName, 'a') + "tail");
    const std::vector presets{warm, overridden, marksOnly, cut};
    // The override as a query must find nothing. If it were stripped down to an empty query, the
    // four presets would be listed instead.
    const struct {
        std::string query;
        std::vector<std::string> found;
    } cases[] = {
        {"live txt", {overridden.id}}, {"unknown", {marksOnly.id}}, {override, {}}, {"tail", {}}, {"aaa", {cut.id}},
    };
    for (const auto& [query, found] : cases) {
        SCOPED_TRACE(query);
        std::vector<std::string> ids;
        for (const StudioPresetSection& section : presetSections(presets, nullptr, query)) {
            for (const EqualizerPreset& preset : section.presets)
                ids.push_back(preset.id);
        }
        EXPECT_EQ(ids, found);
    }
}

// The loop asks for 4096 distinct rates, 100001 to 104096, none of them 48000, so the curve
// compared afterwards must come out equal whether it was kept or worked out again.
TEST(StudioCurves, CurvesStayRightAfterTheMemoHasFilledAndStartedAgain) {
    std::vector<EqualizerBand> band{{.freqHz = 1000, .gainDb = 3, .q = 1}};
    const PresetCurve first = StudioCurves::response(band, 48000);
    // Each rate is a key of its own, so these fill the memo whatever it held before.
    for (int rate = 1; rate <= 4096; ++rate)
        (void)StudioCurves::response(band, 100000 + rate);
    EXPECT_EQ(StudioCurves::response(band, 48000), first);
    // A rate of zero must still give usable gains, the same as at 48000. The comparison is limited
    // to the gains and says nothing of the curve's other fields.
    EXPECT_EQ(StudioCurves::response(band, 0).gainsDb, first.gainsDb);
}

TEST(StudioKeySwatch, OnlyTheCurveLosesItsHighlightWhileBypassed) {
    using Entry = SpectrumWords::KeyEntry::Kind;
    const QColor accent = StudioPalette::accent;
    EXPECT_EQ(StudioKeySwatch::forEntry(Entry::curve, accent, false),
              (StudioKeySwatch{accent, StudioKeySwatch::Curve{srgb(0xE7FFF7, 0.85)}}));
    // The caller passes the inactive colour in place of the accent; the bypass flag itself is what
    // turns the highlight transparent.
    EXPECT_EQ(StudioKeySwatch::forEntry(Entry::curve, StudioPalette::inactive, true),
              (StudioKeySwatch{StudioPalette::inactive, StudioKeySwatch::Curve{Qt::transparent}}));
    // Input and output swatches have fixed greys: neither the bypass flag nor the accent passed in
    // may show in them.
    for (const bool isBypassed : {false, true}) {
        EXPECT_EQ(StudioKeySwatch::forEntry(Entry::input, accent, isBypassed),
                  (StudioKeySwatch{srgb(0x959595, 0.08), StudioKeySwatch::Veil{srgb(0x959595, 0.16), 0.7}}));
        EXPECT_EQ(StudioKeySwatch::forEntry(Entry::output, accent, isBypassed),
                  (StudioKeySwatch{srgb(0xCACACA, 0.12), StudioKeySwatch::Veil{srgb(0xCACACA, 0.28), 1.1}}));
    }
}

}  // namespace
}  // namespace lq
