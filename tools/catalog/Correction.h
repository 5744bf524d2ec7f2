#pragma once

#include "AppState/Catalog/AutoEqCatalogProfile.h"

#include <filesystem>

namespace lq {

/// The folders results/<source>/<form factor>/<model> of a checkout that hold a list of filters, in the order of their
/// paths.
[[nodiscard]] std::vector<std::filesystem::path> findCorrections(const std::filesystem::path& checkout);

/// The correction in one such folder. Its two identifiers depend on the three names alone, so a user's preset still
/// belongs to it after the data has been measured or computed anew.
/// Throws an error that says what is wrong with a correction that a catalog cannot hold.
[[nodiscard]] AutoEqCatalogProfile readCorrection(const std::filesystem::path& folder);

}  // namespace lq
