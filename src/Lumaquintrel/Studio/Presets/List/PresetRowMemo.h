#pragma once

#include "AppState/Equalizer/Display/PresetCurve.h"
#include "AppState/Equalizer/EqualizerPreset.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lq {

/// What a preset's row shows and searches by, kept until the preset or the output's rate changes: a search lists
/// every matching preset at each letter, and with thousands of them their names folded, their curves and summaries
/// would be most of what it costs. Main thread; the page's presenter owns it.
class PresetRowMemo {
public:
    struct Shown {
        /// As the list shows it.
        std::string name;
        PresetCurve curve;
        std::string summary;
    };

    /// Brings the memo up to `presets` at `sampleRate`, making anew only what is not kept for a preset already,
    /// whatever its place; the presets that are gone are forgotten. `presets` must stay as it is until the next
    /// update, as the memo knows a preset by its place in it.
    void update(std::span<const EqualizerPreset> presets, double sampleRate);

    /// Of a preset in the span last given to `update`; null for any other.
    [[nodiscard]] std::shared_ptr<const Shown> of(const EqualizerPreset& preset) const;

    /// Each preset's name as `searchedName` gives it, in the order of the presets last given.
    [[nodiscard]] std::span<const std::string_view> foldedNames() const { return foldedNames_; }

    [[nodiscard]] std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        EqualizerPreset preset;
        double sampleRate = 0;
        std::string foldedName;
        std::shared_ptr<const Shown> shown;
    };
    std::vector<Entry> entries_;
    std::vector<std::string_view> foldedNames_;
    const EqualizerPreset* first_ = nullptr;
};

}  // namespace lq
