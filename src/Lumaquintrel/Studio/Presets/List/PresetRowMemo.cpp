/*
 * Keeps one entry for each preset in the order last given, and carries over those whose preset and
 * rate are unchanged. An update first tries to finish by revision, then by comparing contents, and
 * only then rebuilds the entries. Lookup goes by address within the remembered span. Rows are
 * shared by pointer, so one handed out earlier outlives its entry.
 */
#include "Lumaquintrel/Studio/Presets/List/PresetRowMemo.h"

#include "AppState/Equalizer/Display/PresetSummary.h"
#include "AppState/Rules/ShownName.h"
#include "Lumaquintrel/DivuduvoControls/Look/QtText.h"
#include "Lumaquintrel/Studio/Shell/Shared/StudioCurves.h"
#include "Lumaquintrel/Studio/Shell/Shared/StudioPresetSections.h"

#include <algorithm>
#include <functional>
#include <unordered_map>
#include <utility>

namespace lq {

// The later members read `preset_` and `name_` rather than the moved-from parameter, so they rely
// on being declared after them.
PresetRowMemo::Shown::Shown(EqualizerPreset preset, double sampleRate)
    : preset_(std::move(preset)), sampleRate_(sampleRate), name_(shownName(preset_.name)), key_(toQt(preset_.id)),
      qtName_(toQt(name_)) {}

const PresetCurve& PresetRowMemo::Shown::curve() const {
    // Fills a mutable member without a lock, so even this const call belongs on the main thread.
    if (!curve_)
        curve_ = StudioCurves::of(preset_, sampleRate_);
    return *curve_;
}

const std::string& PresetRowMemo::Shown::summary() const {
    if (!summary_)
        summary_ = PresetSummary::gainDescription(curve().gainsDb);
    return *summary_;
}

void PresetRowMemo::update(std::span<const EqualizerPreset> presets, double sampleRate, std::uint64_t presetsRevision) {
    // The revision alone would not reveal another span or another rate.
    if (presetsRevision_ == presetsRevision && isOf(presets, sampleRate))
        return;
    update(presets, sampleRate);
    // Set last, because the update above clears it.
    presetsRevision_ = presetsRevision;
}

void PresetRowMemo::update(std::span<const EqualizerPreset> presets, double sampleRate) {
    // An update without a revision forgets the old number, so that a later call bringing that
    // number compares the presets again.
    presetsRevision_.reset();
    const auto isKeptFor = [&](const Entry& entry, const EqualizerPreset& preset) {
        // An entry that was moved to its new place already has nothing to show.
        return entry.shown && entry.shown->sampleRate() == sampleRate && entry.shown->preset() == preset;
    };
    // At a letter typed nothing changed, and the memo stays as it is.
    if (presets.size() == entries_.size() &&
        std::ranges::equal(entries_, presets, [&](const Entry& entry, const EqualizerPreset& preset) {
            return isKeptFor(entry, preset);
        })) {
        // Equal presets may lie at a new address, and `of` would otherwise search the old range.
        // The rate matters for two empty lists, which are equal at any rate.
        first_ = presets.data();
        sampleRate_ = sampleRate;
        return;
    }
    std::vector<Entry> kept;
    kept.reserve(presets.size());
    // Most updates find every preset where it was; only when some moved are the others looked up by identifier.
    std::unordered_map<std::string, std::size_t> placeByID;
    for (std::size_t place = 0; place < presets.size(); ++place) {
        const EqualizerPreset& preset = presets[place];
        Entry* found = place < entries_.size() && isKeptFor(entries_[place], preset) ? &entries_[place] : nullptr;
        if (!found) {
            // Built at the first miss. From A, B, C to B, A, C, place 0 misses and finds B at 1;
            // place 1 then holds a moved entry, so A is found at 0; C matches in place. Of
            // duplicate identifiers, the first place is kept.
            if (placeByID.empty()) {
                placeByID.reserve(entries_.size());
                for (std::size_t old = 0; old < entries_.size(); ++old)
                    placeByID.emplace(entries_[old].id, old);
            }
            if (const auto old = placeByID.find(preset.id);
                old != placeByID.end() && isKeptFor(entries_[old->second], preset))
                found = &entries_[old->second];
        }
        if (found) {
            kept.push_back(std::move(*found));
            continue;
        }
        kept.push_back(Entry{.id = preset.id,
                             .foldedName = searchedName(preset.name),
                             .shown = std::make_shared<const Shown>(preset, sampleRate)});
    }
    entries_ = std::move(kept);
    ++revision_;
    // The views point into the entries' own strings, so they are renewed only after the entries
    // are in their final vector; a short string may lie inside its entry and move with it.
    foldedNames_.assign(entries_.size(), {});
    for (std::size_t place = 0; place < entries_.size(); ++place)
        foldedNames_[place] = entries_[place].foldedName;
    first_ = presets.data();
    sampleRate_ = sampleRate;
}

std::shared_ptr<const PresetRowMemo::Shown> PresetRowMemo::of(const EqualizerPreset& preset) const {
    // `std::less` orders pointers of unrelated arrays, which plain `<` does not promise. Only an
    // address inside the span reaches the subtraction, so a copy of a listed preset gives null.
    if (entries_.empty() || std::less<>{}(&preset, first_) || !std::less<>{}(&preset, first_ + entries_.size()))
        return nullptr;
    return entries_[static_cast<std::size_t>(&preset - first_)].shown;
}

}  // namespace lq
