/*
 * Plays the same noise through the cascade and through sox and measures how far apart the results
 * are, for each filter type and at three sample rates. Each curve is written twice, once as our
 * configuration and once as sox effects, and the two must be changed together. A new filter type
 * needs an entry in that table, and the one test then covers it at all the rates.
 */
#include "EQCore/Curves.h"
#include "EQCore/Processing/BiquadCascade.h"
#include "support/Sox.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>

namespace lq {
namespace {

using enum ParametricFilterType;

struct Witnessed {
    const char* name;
    EqualizerConfiguration curve;
    const char* soxEffects;
};

// sox's side is spelled out, so that it takes nothing from our constants.
const std::vector<Witnessed>& witnessedCurves() {
    // The order of the numbers differs between the effects: `equalizer` takes frequency, width and
    // gain, while `bass` and `treble` take the gain first. Bands at 0 dB are left out on sox's
    // side, since they change nothing.
    static const std::vector<Witnessed> curves{
        {"jagged graphic curve", Curves::jagged(-3),
         "equalizer 31.5 1.41q 12 equalizer 63 1.41q -7.5 equalizer 125 1.41q 3 equalizer 250 1.41q -12 "
         "equalizer 500 1.41q 5.5 equalizer 1000 1.41q 9 equalizer 2000 1.41q -2 equalizer 4000 1.41q 6 "
         "equalizer 8000 1.41q -9.5 equalizer 16000 1.41q 11 gain -3"},
        {"bass boost", Curves::graphic({12, 12, 6, 0, 0, 0, 0, 0, 0, 0}),
         "equalizer 31.5 1.41q 12 equalizer 63 1.41q 12 equalizer 125 1.41q 6"},
        {"peak", Curves::parametric({{peak, 20, 12, 10}, {peak, 19000, -12, 0.1}}),
         "equalizer 20 10q 12 equalizer 19000 0.1q -12"},
        {"low shelf", Curves::parametric({{lowShelf, 105, 9.5, 0.7}, {lowShelf, 900, -4, 2}}),
         "bass 9.5 105 0.7q bass -4 900 2q"},
        {"high shelf", Curves::parametric({{highShelf, 10000, -6.5, 0.7}, {highShelf, 1500, 8, 3}}),
         "treble -6.5 10000 0.7q treble 8 1500 3q"},
        {"low pass", Curves::parametric({{lowPass, 5000, 0, 4}}), "lowpass -2 5000 4q"},
        {"high pass", Curves::parametric({{highPass, 10, 0, 0.5}, {highPass, 300, 0, 2}}),
         "highpass -2 10 0.5q highpass -2 300 2q"},
    };
    return curves;
}

/// The largest difference in any sample, against the witness's RMS level.
double worstErrorDB(const std::vector<float>& ours, const std::vector<float>& witness) {
    double worst = 0;
    double sumOfSquares = 0;
    for (std::size_t frame = 0; frame < ours.size(); ++frame) {
        // `at` throws if sox returned fewer frames than we played, where plain indexing would read
        // past the end.
        const double expected = witness.at(frame);
        worst = std::max(worst, std::abs(ours[frame] - expected));
        sumOfSquares += expected * expected;
    }
    // −100 dB means that the worst sample is off by a hundred-thousandth of the RMS level. Equal
    // sounds give minus infinity, which passes as well.
    return 20 * std::log10(worst / std::sqrt(sumOfSquares / static_cast<double>(ours.size())));
}

class SoxAgreement : public testing::TestWithParam<int> {};

TEST_P(SoxAgreement, EveryFilterTypeIsWithinMinus100DB) {
    constexpr int bufferFrames = 512;
    const int rate = GetParam();
    // Quiet enough that neither our limiter nor sox's clipping comes into it.
    const PlanarSound noise = PlanarSound::noise(2, std::size_t{100} * bufferFrames, 0.1F);
    // The noise is the same for all curves, so one witness per rate serves them all.
    const Sox sox{noise, static_cast<double>(rate)};

    for (const auto& [name, curve, soxEffects] : witnessedCurves()) {
        SCOPED_TRACE(name);
        PlanarSound ours = noise;
        BiquadCascade cascade{curve, static_cast<double>(rate), 2, bufferFrames};
        // The noise is exactly 100 buffers long, so the fixed buffer size does not run past its
        // end.
        for (std::size_t frame = 0; frame < ours.frameCount(); frame += bufferFrames) {
            const auto channels = ours.pointers(frame);
            ASSERT_TRUE(cascade.process(channels.data(), channels.data(), bufferFrames));
        }
        const PlanarSound witness = sox.apply(soxEffects);
        // The worse channel counts, so an error in one of them cannot hide behind the other.
        const double errorDB = std::max(worstErrorDB(ours.channels[0], witness.channels[0]),
                                        worstErrorDB(ours.channels[1], witness.channels[1]));
        RecordProperty(name, fmt::format("{:.1f} dB", errorDB));
        EXPECT_LT(errorDB, -100);
    }
}

INSTANTIATE_TEST_SUITE_P(Rates, SoxAgreement, testing::Values(44100, 48000, 96000), testing::PrintToStringParamName());

}  // namespace
}  // namespace lq
