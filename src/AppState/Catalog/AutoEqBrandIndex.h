#pragma once

#include "AppState/Catalog/AutoEqCatalog.h"

#include <span>

namespace lq {

struct AutoEqBrand {
    std::string id;              ///< The name, folded.
    std::string name;            ///< The spelling that most of its profiles use.
    AutoEqProfileList profiles;  ///< In the catalog's order.
    int modelCount = 0;          ///< One model may have profiles from several sources.
    bool isKnown = false;        ///< Widely enough reviewed to be listed ahead of the others.

    [[nodiscard]] std::string modelName(const AutoEqCatalogProfile& profile) const;

    bool operator==(const AutoEqBrand&) const = default;
};

/// The catalog grouped by brand. It points into the catalog, which must outlive it, unchanged.
struct AutoEqBrandIndex {
    /// The source whose coverage makes a brand known.
    static constexpr std::string_view referenceSource = "RTINGS";

    std::vector<AutoEqBrand> brands;  ///< The known ones by name, then the others by name.
    int modelCount = 0;

    explicit AutoEqBrandIndex(const AutoEqCatalog& catalog);
    explicit AutoEqBrandIndex(AutoEqCatalog&&) = delete;

    [[nodiscard]] std::span<const AutoEqBrand> knownBrands() const;
    [[nodiscard]] std::span<const AutoEqBrand> otherBrands() const;

    /// The brand as the model's name spells it: its first word, unless it begins with a brand of several.
    [[nodiscard]] static std::string brandName(std::string_view model);
    [[nodiscard]] static std::string brandKey(std::string_view brand);

    /// "HD 600" for "Sennheiser HD 600". The whole name when it does not begin with the brand, or is only that.
    [[nodiscard]] static std::string modelNameWithoutBrand(std::string_view brand, std::string_view model);

    bool operator==(const AutoEqBrandIndex&) const = default;
};

}  // namespace lq
