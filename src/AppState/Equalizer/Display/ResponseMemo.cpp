/*
 * Looks up a response curve by its bands and sample rate, and computes it only when it is not yet
 * known. Curves are returned as copies, so emptying the memo does not affect those already handed
 * out.
 */
#include "AppState/Equalizer/Display/ResponseMemo.h"

#include <functional>
#include <unordered_map>

namespace lq::ResponseMemo {
namespace {

constexpr double lowestHz = 31.5;
constexpr double highestHz = 16000;

struct Key {
    // An owned copy, since the caller's span need not outlive the call.
    std::vector<EqualizerBand> bands;
    double sampleRate = 0;

    bool operator==(const Key&) const = default;
};

struct KeyHash {
    std::size_t operator()(const Key& key) const {
        std::size_t hash = std::hash<double>{}(key.sampleRate);
        for (const EqualizerBand& band : key.bands)
            hash ^= std::hash<EqualizerBand>{}(band) + 0x9E3779B97F4A7C15ULL + (hash << 6) + (hash >> 2);
        return hash;
    }
};

}  // namespace

PresetCurve response(std::span<const EqualizerBand> bands, double sampleRate) {
    static std::unordered_map<Key, PresetCurve, KeyHash> memo;
    Key key{{bands.begin(), bands.end()}, sampleRate};
    if (const auto known = memo.find(key); known != memo.end())
        return known->second;
    // Dropping everything at once costs less than tracking which curves are still drawn.
    if (memo.size() >= capacity)
        memo.clear();
    // The right side is evaluated first, so a failed computation leaves no empty curve in the
    // memo.
    return memo[std::move(key)] =
               PresetCurve::response(bands, PresetCurve::pointsPerOctave, lowestHz, highestHz, sampleRate);
}

}  // namespace lq::ResponseMemo
