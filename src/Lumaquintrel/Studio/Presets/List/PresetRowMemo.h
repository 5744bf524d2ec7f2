#pragma once

#include "AppState/Equalizer/Display/PresetCurve.h"
#include "AppState/Equalizer/EqualizerPreset.h"

#include <string>
#include <unordered_map>

namespace lq {

/// What a preset's row shows besides its name, kept until the preset or the output's rate changes: a search lists
/// every matching preset at each letter, and with thousands of them their curves would be most of what it costs.
/// Main thread; the page owns it.
class PresetRowMemo {
public:
    struct Shown {
        PresetCurve curve;
        std::string summary;
    };

    /// The curve and summary of `preset` at `sampleRate`, made only when they are not kept for it already.
    const Shown& of(const EqualizerPreset& preset, double sampleRate);

    /// Forgets the presets that are gone, so that the memo holds no more than the user has.
    void keepOnly(std::size_t presetCount);

    [[nodiscard]] std::size_t size() const { return kept_.size(); }

private:
    struct Entry {
        EqualizerPreset preset;
        double sampleRate = 0;
        Shown shown;
    };
    std::unordered_map<std::string, Entry> kept_;
};

}  // namespace lq
