#include "Lumaquintrel/Studio/Shell/Shared/StudioCurves.h"

#include <QHashFunctions>

#include <unordered_map>

namespace lq::StudioCurves {
namespace {

constexpr double lowestHz = 31.5;
constexpr double highestHz = 16000;
constexpr std::size_t memoCapacity = 4096;

struct Key {
    std::vector<EqualizerBand> bands;
    double sampleRate = 0;

    bool operator==(const Key&) const = default;
};

struct KeyHash {
    std::size_t operator()(const Key& key) const {
        std::size_t hash = qHash(key.sampleRate);
        for (const EqualizerBand& band : key.bands)
            hash = qHashMulti(hash, std::hash<EqualizerBand>{}(band));
        return hash;
    }
};

}  // namespace

PresetCurve response(std::span<const EqualizerBand> bands, double sampleRate) {
    static std::unordered_map<Key, PresetCurve, KeyHash> memo;
    Key key{{bands.begin(), bands.end()}, sampleRate};
    if (const auto known = memo.find(key); known != memo.end())
        return known->second;
    if (memo.size() >= memoCapacity)
        memo.clear();
    return memo[std::move(key)] =
               PresetCurve::response(bands, PresetCurve::pointsPerOctave, lowestHz, highestHz, sampleRate);
}

}  // namespace lq::StudioCurves
