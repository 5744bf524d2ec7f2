/*
 * Feeds text in the dialects of several equalizer programs to `parse` and to
 * `importParametricText`, and compares the filters, the preamp or the refusal that comes out. Most
 * refusals go through the state, so they cover the path from raw text to preset list, while
 * details of the reading are checked on `parse` alone. The last test follows a successful import
 * to the end, from a cleaned file name to a padded preset at the back of the list. The fixture
 * supplies the starting presets, among them one named Bass, and the helpers that turn a thrown
 * error into text or a comparison.
 */
#include "AppState/Equalizer/Files/ParametricTextImport.h"
#include "AppState/Equalizer/StateFixture.h"

namespace lq {
namespace {

using namespace ParametricTextImport;
using enum ParametricFilterType;
using testing::ElementsAre;
using ParametricText = StateFixture;

// The line break at the end is part of the constant, so it can be repeated or put before other
// lines as it stands. `peakFilter` is what this line must parse to.
const std::string peakLine = "Filter 1: ON PK Fc 105 Hz Gain -1.5 dB Q 0.7\n";
constexpr EqualizerBand peakFilter{peak, 105, -1.5F, 0.7};

// Recurses once per copy and stops at exactly 0, so `count` must not be negative.
std::string repeated(const std::string& line, int count) {
    return count == 0 ? "" : line + repeated(line, count - 1);
}

TEST_F(ParametricText, ReadsEachProgramsDialect) {
    const Parsed parsed = parse("\xEF\xBB\xBF"
                                "Preamp: -6.25 dB\r\n"
                                "Filter Settings file\r\n"
                                "  # Filter 9: ON XX\r\n"
                                "Channel : ALL\r\n"
                                "Filter  1: ON  LSC      Fc   105.0 Hz  Gain   6.40 dB  Q  0.700\r\n"
                                "Filter: on bell fc 20000Hz, gain -1,5dB; q: 10\r\n"
                                "Filter 3 : ON HP Fc 10 Hz\r\n"
                                "Filter 4: OFF PK Fc 1 kHz\r\n"
                                "Filter 5: ON None\r\n");
    // One decimal is kept: -6.25 lies exactly halfway between two steps and goes away from zero,
    // to -6.3.
    EXPECT_EQ(parsed.preampDb, -6.3F);
    // Filter 4 is off and filter 5 is on without a type; both count as disabled. The line behind
    // the # counts as nothing, and its unknown type XX is not refused. The kHz of filter 4 passes
    // too, because the filter is off.
    EXPECT_EQ(parsed.disabledFilterCount, 2);
    // The bell line shows what is tolerated: small letters, units joined to the number, a comma as
    // separator and also as decimal sign, so "-1,5dB;" is -1.5. A high pass written without Q gets
    // 1/√2 and a gain of 0.
    EXPECT_THAT(parsed.filters,
                ElementsAre(EqualizerBand{lowShelf, 105, 6.4F, 0.7}, EqualizerBand{peak, 20000, -1.5F, 10},
                            EqualizerBand{highPass, 10, 0, 0.7071067811865476}));

    // The single byte E9 is not valid UTF-8, but it does not make the text unreadable: the line is
    // skipped and the filter after it is read.
    EXPECT_EQ(parse("Notes: r\xE9glages\n" + peakLine), (Parsed{{peakFilter}, 0, 0}));
    // Twenty filter lines pass because the ten that are off do not count towards the limit of ten.
    EXPECT_EQ(parse(repeated(peakLine + "Filter 2: OFF\n", 10)).filters.size(), 10);
}

TEST_F(ParametricText, WhatWouldOnlyBeApproximatedIsRefusedByItsLine) {
    using Refusal = ParametricTextImportError;
    const std::vector<std::pair<std::string, Refusal>> cases{
        {"GraphicEQ: 20 -1; 30 0", Refusal::graphicEQNotSupported()},
        {"Channel: L", Refusal::channelUnsupported(3)},
        {"Channel:all R", Refusal::channelUnsupported(3)},
        {"Preamp: 0 dB\nPreamp: 0 dB", Refusal::duplicatePreamp(4)},
        {"Preamp: -37 dB", Refusal::preampOutOfRange(3, -37)},
        {" Preamp: loud ", Refusal::malformedLine(3, "Preamp: loud")},
        {"Filter 2:", Refusal::malformedLine(3, "Filter 2:")},
        {"Filter 2: ON", Refusal::malformedLine(3, "Filter 2: ON")},
        {"Filter 2: ON PK Fc 99 Q 1", Refusal::malformedLine(3, "Filter 2: ON PK Fc 99 Q 1")},
        {"Filter 2: ON PK Fc  1,000 Hz", Refusal::malformedLine(3, "Fc 1,000 Hz")},
        {"Filter 2: ON PK Fc", Refusal::malformedLine(3, "Fc")},
        {"Filter 2: ON PK Fc 99 Gain 1 Q 1 Fc 2000",
         Refusal::malformedLine(3, "Filter 2: ON PK Fc 99 Gain 1 Q 1 Fc 2000")},
        {"Filter 2: ON PK Fc 99 Gain 1 Gain 2 Q 1",
         Refusal::malformedLine(3, "Filter 2: ON PK Fc 99 Gain 1 Gain 2 Q 1")},
        {"Filter 2: ON Notch Fc 50", Refusal::unsupportedFilterType(3, "Notch")},
        {"Filter 2: ON LSC 12dB Fc 105", Refusal::shelfSlopeUnsupported(3, "12dB")},
        {"Filter 2: ON LS 6 dB Fc 105", Refusal::shelfSlopeUnsupported(3, "6 dB")},
        {"Filter 2: ON PK Fc 1.2kHz", Refusal::kilohertzUnsupported(3)},
        {"Filter 2: ON PK Fc 12 kHz, Gain 1 dB, Q 1", Refusal::kilohertzUnsupported(3)},
        {"Filter 2: ON PK Fc 99 Gain 1 BW Oct 1", Refusal::bandwidthUnsupported(3)},
        {"Filter 2: ON PK Fc 99 Gain 1", Refusal::missingQ(3)},
        {"Filter 2: ON PK Fc 9.99", Refusal::frequencyOutOfRange(3, 9.99)},
        {"Filter 2: ON PK Fc 99 Gain 1e300", Refusal::gainOutOfRange(3, 1e300)},
        {"Filter 2: ON PK Fc 99 Gain 1 Q 0.05", Refusal::qOutOfRange(3, 0.05)},
        {"Filter 2: ON LP Fc 18000 Gain 1", Refusal::passFilterGain(3, 1)},
        {repeated(peakLine, 10), Refusal::tooManyFilters(11)},
        {std::string(4, '\0'), Refusal::notText()},
    };
    for (const auto& [lines, refusal] : cases)
        expectRefusal(refusal, [&, text = fmt::format("{}\r\n{}", peakLine, lines)] {
            // `peakLine` brings its own line break, so the one in the format makes the blank
            // second line that the expected numbers rely on.
            state.importParametricText(text, "a.txt", newID);
        });

    // Neither line yields a filter to import, and that is an error of its own, not an empty
    // result.
    expectRefusal(Refusal::noFilters(), [] { (void)parse("Filter 1:ON PK Fc 105 Gain 1 Q 1\nFilter 2: OFF"); });
}

TEST_F(ParametricText, ARefusedValueIsQuotedPlainly) {
    // Zeros at the end are dropped from the quoted number. 1e999 is too large for a double and
    // becomes infinity, which is refused as out of range, not as malformed.
    for (const auto& [written, quoted] : {std::pair{"20001.0", "20001"}, {"20000.50", "20000.5"}, {"1e999", "inf"}}) {
        EXPECT_EQ(refusalOf([line = fmt::format("Filter 1: ON LP Fc {} Hz", written)] { return parse(line); }),
                  fmt::format("Line 1: {} Hz is outside the 10–20,000 Hz range.", quoted));
    }
}

TEST_F(ParametricText, ThePresetIsNamedAfterTheFileAndPaddedWithNeutralFilters) {
    // Only the ending .txt and one equalizer suffix are cut, whatever their case, so the point in
    // 1.5 and the first EQ of "EQ EQ" stay. A broken byte becomes U+FFFD, a line break a blank,
    // and a direction mark vanishes. If nothing is left, a fixed name steps in.
    for (const auto& [fileName, name] : {std::pair{"Open Back 1.5 parametric eq.txt", "Open Back 1.5"},
                                         {"My EQ EQ.txt", "My EQ"},
                                         {"Caf\xE9", "Caf\uFFFD"},
                                         {"evil\nname.txt", "evil name"},
                                         {"\u202Egnp.Bass ParametricEQ.txt", "gnp.Bass"},
                                         {".txt", "Imported Correction"}})
        EXPECT_EQ(presetName(fileName), name);

    // A text without filters would be refused as well, so this error shows that the ID is checked
    // first.
    expectRefusal(Error::invalidPresetID("1"), [&] { state.importParametricText("", "a.txt", "1"); });
    EXPECT_EQ(state.importParametricText("Preamp: -2 dB\n" + peakLine, "Bass ParametricEQ.txt", newID), newID);

    EqualizerPreset expected{newID, "Bass 2", false, EqualizerPresetMode::parametric, -2, false, {peakFilter}};
    // Growing from 1 to 10 leaves the imported filter in front and fills the other nine places
    // with peaks of 0 dB.
    expected.bands.resize(10, {peak, 1000, 0, 1.41});
    EXPECT_EQ(state.presets.back(), expected);
    // An import only adds to the list; the preset that was active stays so.
    EXPECT_EQ(state.activePresetId, flatID);
}

}  // namespace
}  // namespace lq
