/*
 * Tests the catalog builder from end to end: a fixture writes a small fake checkout into one
 * temporary folder, builds into another, and the tests mostly read the result back through
 * `AutoEqCatalog::load`. They cover the values of a good profile, the counting of profiles left
 * out, and builds that must fail without output.
 */
#include "catalog/CatalogBuilder.h"
#include "support/TemporaryFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace lq {
namespace {

using namespace testing;

// Every band gets the same gain, so a test can check a whole preset with a single `Each`. The
// gains are text, written into the file exactly as given.
std::string filterList(std::string_view preamp, std::string_view gain, int count = 10) {
    std::string text = fmt::format("Preamp: {} dB\n", preamp);
    // The centre frequency doubles with each band, from 31.25 Hz at index 0 to 16000 Hz at index
    // 9, and is printed without decimals.
    for (int index = 0; index < count; ++index)
        text += fmt::format("Filter {}: ON PK Fc {:.0f} Hz Gain {} dB Q 1.41\n", index + 1, 31.25 * (1 << index), gain);
    return text;
}

// GoogleTest makes a new fixture for each test, so every test starts with an empty output folder
// and a checkout that holds only the licence.
class CatalogTool : public Test {
protected:
    CatalogTool() { checkout_.write("LICENSE", "MIT License\n"); }

    void add(const std::filesystem::path& folder, const std::string& parametric = filterList("-6.3", "2.1"),
             const std::string& fixedBand = filterList("-4", "-1.5")) {
        // The folder's last part is repeated in the file name: "Lab/in-ear/Good" becomes
        // "results/Lab/in-ear/Good/Good ParametricEQ.txt". filename() returns a copy, so appending
        // to it leaves `folder` unchanged.
        checkout_.write("results" / folder / (folder.filename() += " ParametricEQ.txt"), parametric);
        checkout_.write("results" / folder / (folder.filename() += " FixedBandEQ.txt"), fixedBand);
    }

    CatalogReport build() {
        return buildCatalog({checkout_.path(), "https://example.invalid/data", "c0ffee", out_.path()});
    }

    TemporaryFolder checkout_;
    TemporaryFolder out_;
};

TEST_F(CatalogTool, WritesWhatTheApplicationLoads) {
    // The folder says "Rtings", yet the expectations below read "RTINGS": the source's name is
    // normalised on the way into the catalog.
    add("Rtings/over-ear/Acme One");
    build();

    const AutoEqCatalog catalog = AutoEqCatalog::load(out_.path());
    EXPECT_EQ(catalog.upstream.commit, "c0ffee");
    EXPECT_EQ(contentsOf(out_ / catalog.upstream.licenseResource), "MIT License\n");
    EXPECT_THAT(catalog.curatedSources, ElementsAre("RTINGS"));

    const AutoEqCatalogProfile& profile = catalog.profiles.at(0);
    // Users' settings hold these. From: printf 'RTINGS/over-ear/Acme One' | sha256sum
    EXPECT_EQ(profile.id, "autoeq-d41b151a5b7d95c60f945085");
    EXPECT_EQ(profile.presetId, "e4b7bc25-b6c6-871d-b214-b1a8fd045828");
    EXPECT_EQ(profile.presetName(), "AutoEq · Acme One · RTINGS");
    EXPECT_EQ(profile.parametricPreampDb, -6.3F);
    EXPECT_THAT(profile.parametricPreset().bandGains(), Each(2.1F));
    EXPECT_THAT(profile.fixedBandGainsDb, Each(-1.5F));
}

TEST_F(CatalogTool, LeavesOutAndCountsWhatTheDecoderWouldRefuse) {
    add("Lab/in-ear/Good");
    // Each of the next entries spoils one thing: the parametric levels, the parametric band count,
    // the fixed-band levels, the fixed-band count, and a missing fixed-band file.
    add("Lab/in-ear/Loud", filterList("-13", "12.5"));
    add("Lab/in-ear/Short", filterList("-3", "1", 5));
    add("Lab/in-ear/Deep", filterList("-3", "1"), filterList("-12.3", "12"));
    add("Lab/in-ear/Five bands", filterList("-3", "1"), filterList("-3", "1", 5));
    checkout_.write("results/Lab/in-ear/Half/Half ParametricEQ.txt", filterList("-3", "1"));
    // These two differ only in the spelling of the source, so they count as one profile: one is
    // written and the other left out. Of eight entries that makes two written and six left out.
    add("RTINGS/in-ear/Twice");
    add("Rtings/in-ear/Twice");

    const CatalogReport report = build();
    EXPECT_EQ(report.writtenCount, 2);
    EXPECT_THAT(report.leftOut, SizeIs(6));
    EXPECT_THAT(AutoEqCatalog::load(out_.path()).profiles,
                ElementsAre(Field(&AutoEqCatalogProfile::model, "Good"), Field(&AutoEqCatalogProfile::model, "Twice")));
}

TEST_F(CatalogTool, WritesNothingFromAnUnusableCheckout) {
    // Text that cannot be parsed stops the whole build, unlike the readable but unsuitable lists
    // above, which are just counted.
    add("Lab/in-ear/Broken", "hello");
    EXPECT_THROW(build(), std::runtime_error);

    add("Lab/in-ear/Good");
    // Writing the same name again replaces the fixture's MIT text.
    checkout_.write("LICENSE", "All rights reserved.");
    EXPECT_THROW(build(), std::runtime_error);
    // Both failed builds were given this folder, so one look at the end covers them both.
    EXPECT_THAT(out_.names(), IsEmpty());
}

}  // namespace
}  // namespace lq
