/*
 * Gives the catalog error's virtual destructor its single out-of-line definition.
 */
#include "AppState/Catalog/AutoEqCatalogError.h"

namespace lq {

AutoEqCatalogError::~AutoEqCatalogError() = default;

}  // namespace lq
