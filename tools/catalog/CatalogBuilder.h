#pragma once

#include "AppState/Catalog/AutoEqCatalog.h"

namespace lq {

struct CatalogRequest {
    std::filesystem::path checkout;  ///< Of the AutoEq data set: "LICENSE" and "results".
    std::string repository;
    std::string commit;
    std::filesystem::path resourcesFolder;
};

struct CatalogReport {
    struct LeftOut {
        std::string correction;  ///< "source/form factor/model".
        std::string reason;
    };

    std::size_t writtenCount = 0;
    std::vector<LeftOut> leftOut;
};

/// Writes the catalog resource, and the data's licence beside it. The same checkout always gives the same bytes.
/// Throws, and leaves an earlier catalog as it was, when the checkout has another licence or no usable correction.
CatalogReport buildCatalog(const CatalogRequest& request);

}  // namespace lq
