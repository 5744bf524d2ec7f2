/*
 * Runs buildCatalog on four command-line arguments and reports the outcome. The exit status is 2
 * for a wrong number of arguments, 1 when the build throws, and 0 otherwise, even if corrections
 * were left out.
 */
#include "catalog/CatalogBuilder.h"

#include <fmt/format.h>

int main(int argumentCount, char** arguments) {
    // The count includes the program's own name, hence five.
    if (argumentCount != 5) {
        fmt::print(stderr, "Usage: make-catalog CHECKOUT REPOSITORY COMMIT FOLDER\n"
                           "Makes the headphone catalog in FOLDER from a checkout of the AutoEq data set.\n");
        return 2;
    }
    const lq::CatalogRequest request{
        .checkout = arguments[1], .repository = arguments[2], .commit = arguments[3], .resourcesFolder = arguments[4]};
    try {
        const lq::CatalogReport report = lq::buildCatalog(request);
        // These lines go to stderr, which leaves only the summary on stdout.
        for (const auto& [correction, reason] : report.leftOut)
            fmt::print(stderr, "Left out {}: {}\n", correction, reason);
        fmt::print("Corrections in {}: {} written, {} left out.\n",
                   (request.resourcesFolder / lq::AutoEqCatalog::resourceFileName).string(), report.writtenCount,
                   report.leftOut.size());
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "No catalog was written. {}\n", error.what());
        return 1;
    }
}
