#pragma once

#include "AppState/Equalizer/Display/PresetCurve.h"
#include "AppState/Equalizer/EqualizerPreset.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lq {

/// What a preset's row shows and searches by, kept until the preset or the output's rate changes: a search lists
/// every matching preset at each letter, and with thousands of them their names folded, their curves and summaries
/// would be most of what it costs. The Equalizer page's list and the Presets page's share one for the window's life.
/// Main thread.
class PresetRowMemo {
public:
    /// What a preset's row shows. Its name is made with it; its curve and summary when they are first asked for, as a
    /// list of thousands draws only the few rows in sight.
    class Shown {
    public:
        Shown(EqualizerPreset preset, double sampleRate);

        [[nodiscard]] const EqualizerPreset& preset() const { return preset_; }
        [[nodiscard]] double sampleRate() const { return sampleRate_; }
        /// As the list shows it.
        [[nodiscard]] const std::string& name() const { return name_; }
        /// The preset's identifier and its shown name for Qt, made once with the memo's entry rather than at every
        /// opening of a list of thousands.
        [[nodiscard]] const QString& key() const { return key_; }
        [[nodiscard]] const QString& qtName() const { return qtName_; }
        [[nodiscard]] const PresetCurve& curve() const;
        [[nodiscard]] const std::string& summary() const;

    private:
        EqualizerPreset preset_;
        double sampleRate_;
        std::string name_;
        QString key_;
        QString qtName_;
        mutable std::optional<PresetCurve> curve_;
        mutable std::optional<std::string> summary_;
    };

    /// Brings the memo up to `presets` at `sampleRate`, making anew only what is not kept for a preset already,
    /// whatever its place; the presets that are gone are forgotten. `presets` must stay as it is until the next
    /// update, as the memo knows a preset by its place in it.
    void update(std::span<const EqualizerPreset> presets, double sampleRate);
    /// As `update`, but done at once where the memo was last brought up to these presets at this revision and rate.
    /// The revision is their owner's, which raises it whenever it makes them anew: comparing thousands of presets at
    /// every change of the curve would cost more than the rest of a list.
    void update(std::span<const EqualizerPreset> presets, double sampleRate, std::uint64_t presetsRevision);

    /// Whether the last update was of these presets, where they are now, at this rate. It says nothing of what they
    /// hold: whoever changes them in place must update the memo.
    [[nodiscard]] bool isOf(std::span<const EqualizerPreset> presets, double sampleRate) const {
        return presets.data() == first_ && presets.size() == entries_.size() && sampleRate == sampleRate_;
    }

    /// Of a preset in the span last given to `update`; null for any other.
    [[nodiscard]] std::shared_ptr<const Shown> of(const EqualizerPreset& preset) const;

    /// Each preset's name as `searchedName` gives it, in the order of the presets last given.
    [[nodiscard]] std::span<const std::string_view> foldedNames() const { return foldedNames_; }

    [[nodiscard]] std::size_t size() const { return entries_.size(); }
    /// Goes up whenever an update makes, moves or forgets a row, so that a list made from the memo knows when its
    /// rows are as they were.
    [[nodiscard]] std::uint64_t revision() const { return revision_; }

private:
    struct Entry {
        /// Of the preset, which `shown` holds; empty once the entry has been moved to its new place.
        std::string id;
        std::string foldedName;
        std::shared_ptr<const Shown> shown;
    };
    std::vector<Entry> entries_;
    std::vector<std::string_view> foldedNames_;
    const EqualizerPreset* first_ = nullptr;
    double sampleRate_ = 0;
    std::uint64_t revision_ = 0;
    /// Of the presets last given with one.
    std::optional<std::uint64_t> presetsRevision_;
};

}  // namespace lq
