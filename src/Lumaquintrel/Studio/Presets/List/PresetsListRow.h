#pragma once

#include "AppState/Catalog/AutoEqBrandIndex.h"
#include "AppState/Equalizer/Display/PresetCurve.h"

#include <string>

namespace lq {

/// What one row of the Presets page's list is. The list is one column, so its section headers, dividers, brands and
/// messages are rows too.
enum class PresetsRowKind { preset, divider, header, correction, brand, credit, message };

/// One row of the Presets page's list. The catalog's rows point into the catalog, which the page holds for as long
/// as they are listed; their texts and curves are made only when a row is drawn.
struct PresetsListRow {
    PresetsRowKind kind = PresetsRowKind::message;
    /// Unique in the list: a row identifier for the rows that can be chosen, a view identity for the others.
    std::string key;
    /// A preset's name, a header's or a message's words.
    std::string text;

    // A preset row.
    std::string presetID;
    std::string summary;
    PresetCurve curve;

    // A correction row, or the brand of a header or of a row inside its group.
    const AutoEqCatalogProfile* profile = nullptr;
    const AutoEqBrand* brand = nullptr;
    bool isOpen = false;
    /// What a correction's curve is drawn for, so that a row is drawn again when the output's rate changes.
    double sampleRate = 0;

    // What changes with the choice and with what plays.
    bool isHighlighted = false;
    bool isPlaying = false;

    /// Whether the row draws as `other` does, given that both have the same key. A catalog's row is told by what it
    /// points to, so that thousands of them are compared without comparing their texts.
    [[nodiscard]] bool drawsAs(const PresetsListRow& other) const {
        return text == other.text && summary == other.summary && profile == other.profile && brand == other.brand &&
               isOpen == other.isOpen && sampleRate == other.sampleRate && isHighlighted == other.isHighlighted &&
               isPlaying == other.isPlaying && curve == other.curve;
    }
    bool operator==(const PresetsListRow&) const = default;
};

}  // namespace lq
