#pragma once

#include "AppState/Catalog/AutoEqCatalogError.h"
#include "AppState/Equalizer/EqualizerPreset.h"

namespace lq {

/// The same four values as a preset's filter, under the same limits. Only the document calls one "frequencyHz".
using AutoEqCatalogFilter = EqualizerBand;

/// A profile's texts folded for the catalog's search, made once when the catalog is decoded rather than on every
/// keystroke. They are derived, so they take no part in a profile's equality.
struct AutoEqSearchTexts {
    std::string model;
    std::string source;
    std::string formFactor;

    bool operator==(const AutoEqSearchTexts&) const { return true; }
};

/// The correction for one headphone, from one source's measurement, in a fixed-band and a parametric form.
struct AutoEqCatalogProfile {
    std::string id;
    std::string presetId;  ///< The UUID that it has as a preset.
    std::string model;     ///< Brand first.
    std::string source;
    std::string formFactor;
    float fixedBandPreampDb = 0;
    std::vector<float> fixedBandGainsDb;
    float parametricPreampDb = 0;
    std::vector<AutoEqCatalogFilter> parametricFilters;
    /// Set by the catalog when another profile has the same model and source; not part of the document.
    bool needsFormFactorInName = false;
    /// Set by the catalog when it is decoded; empty in a profile made otherwise, which the search folds as it goes.
    AutoEqSearchTexts searchTexts;

    [[nodiscard]] bool isValid() const;

    /// "AutoEq · model · source".
    [[nodiscard]] std::string baseName() const;
    [[nodiscard]] std::string presetName() const;

    /// Both throw `AutoEqCatalogError` unless the profile is valid, which all of a decoded catalog are.
    [[nodiscard]] EqualizerPreset parametricPreset() const;
    [[nodiscard]] EqualizerPreset fixedBandPreset() const;

    /// Whether `fixedBandPreset` has to raise the preamp into the graphic range.
    [[nodiscard]] bool fixedBandPreampIsClamped() const;

    bool operator==(const AutoEqCatalogProfile&) const = default;
};

/// Some of a catalog's profiles, without a copy of thousands of them. The catalog must outlive the list, unchanged.
using AutoEqProfileList = std::vector<const AutoEqCatalogProfile*>;

}  // namespace lq
