#pragma once

#include "AppState/Catalog/AutoEqBrandIndex.h"
#include "AppState/Equalizer/Display/PresetCurve.h"
#include "Lumaquintrel/Studio/Presets/List/PresetRowMemo.h"

#include <memory>
#include <string>
#include <string_view>

namespace lq {

/// What one row of the Presets page's list is. The list is one column, so its section headers, dividers, brands and
/// messages are rows too.
enum class PresetsRowKind { preset, divider, header, correction, brand, credit, message };

/// One row of the Presets page's list. The catalog's rows point into the catalog, which the page holds for as long
/// as they are listed; their texts and curves are made only when a row is drawn.
struct PresetsListRow {
    PresetsRowKind kind = PresetsRowKind::message;
    /// The key of a row that makes its own; see `key`.
    std::string ownKey;
    /// The key of a correction, from the page's table of the catalog's keys, which outlives the rows, or of a preset,
    /// from `shown`. A search lists thousands of rows at every keystroke, and copies of their keys would be most of
    /// what its rows cost to make.
    std::string_view sharedKey;
    /// A header's or a message's words; a preset's name is its `shown`'s.
    std::string text;

    /// A preset row's name, curve and summary, shared with the page's memo so that listing a preset again copies none
    /// of them.
    std::shared_ptr<const PresetRowMemo::Shown> shown;

    // A correction row, or the brand of a header or of a row inside its group.
    const AutoEqCatalogProfile* profile = nullptr;
    const AutoEqBrand* brand = nullptr;
    bool isOpen = false;
    /// What a correction's curve is drawn for, so that a row is drawn again when the output's rate changes.
    double sampleRate = 0;

    // What changes with the choice and with what plays.
    bool isHighlighted = false;
    bool isPlaying = false;

    /// Unique in the list: a row identifier for the rows that can be chosen, a view identity for the others.
    [[nodiscard]] std::string_view key() const { return sharedKey.empty() ? std::string_view{ownKey} : sharedKey; }

    /// Whether the row draws as `other` does, given that both have the same key. A catalog's row is told by what it
    /// points to, so that thousands of them are compared without comparing their texts.
    [[nodiscard]] bool drawsAs(const PresetsListRow& other) const {
        return text == other.text && drawsAsShown(other) && profile == other.profile && brand == other.brand &&
               isOpen == other.isOpen && sampleRate == other.sampleRate && isHighlighted == other.isHighlighted &&
               isPlaying == other.isPlaying;
    }
    [[nodiscard]] bool drawsAsShown(const PresetsListRow& other) const {
        if (shown == other.shown)
            return true;
        return shown && other.shown && shown->name() == other.shown->name() &&
               shown->summary() == other.shown->summary() && shown->curve() == other.shown->curve();
    }
    [[nodiscard]] const std::string& summary() const {
        static const std::string none;
        return shown ? shown->summary() : none;
    }
    bool operator==(const PresetsListRow& other) const {
        return kind == other.kind && key() == other.key() && drawsAs(other);
    }
};

}  // namespace lq
