#pragma once

#include "AppState/Catalog/AutoEqCatalog.h"

/// The catalog's JSON form. Its rules are `AutoEqCatalog::decode`'s to check.
namespace lq::CatalogDocument {

/// Throws `AutoEqCatalogError::invalidCatalog` for a document of another shape.
[[nodiscard]] AutoEqCatalog read(std::string_view bytes);

[[nodiscard]] std::string write(const AutoEqCatalog& catalog);

}  // namespace lq::CatalogDocument
