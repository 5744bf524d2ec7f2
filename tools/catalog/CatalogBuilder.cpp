/*
 * Turns a checkout into a catalog file with its licence beside it. The licence is checked first,
 * then the corrections are read, sorted and encoded, and the result is decoded again until the
 * decoder accepts it. A correction that cannot be used goes into the report and does not stop the
 * build. Both files are written only after all of this has succeeded.
 */
#include "catalog/CatalogBuilder.h"

#include "Platform/Storage/Files.h"
#include "Platform/Text/Folding.h"
#include "catalog/Correction.h"

#include <fmt/format.h>

#include <algorithm>

namespace lq {
namespace {

constexpr char licenseFileName[] = "AutoEq-LICENSE.txt";
constexpr std::size_t maximumLicenseByteCount = std::size_t{64} * 1024;

std::string readLicense(const std::filesystem::path& checkout) {
    std::string license = readFile(checkout / "LICENSE", maximumLicenseByteCount);
    // The phrase may stand anywhere in the text and in any letter case; the text itself is
    // returned unchanged for writing.
    if (!containsIgnoringCase(license, fmt::format("{} License", AutoEqCatalog::requiredLicense)))
        throw std::runtime_error{"The data is not under the MIT licence, which the catalog would claim."};
    return license;
}

/// In the order of their models, which a search keeps among matches that are equally good.
std::vector<AutoEqCatalogProfile> readProfiles(const std::filesystem::path& checkout, CatalogReport& report) {
    std::vector<AutoEqCatalogProfile> profiles;
    for (const std::filesystem::path& folder : findCorrections(checkout)) {
        // The try sits inside the loop so that one bad correction costs only itself. Errors from
        // std::filesystem derive from std::runtime_error and are caught too, but one thrown by
        // findCorrections while it lists the folders ends the build.
        try {
            profiles.push_back(readCorrection(folder));
        } catch (const std::runtime_error& error) {
            report.leftOut.push_back({folder.lexically_relative(checkout / "results"), error.what()});
        }
    }
    // Being stable, the sort keeps models whose folded names are equal in the path order of
    // findCorrections, so the result does not vary between runs.
    std::ranges::stable_sort(profiles, {}, [](const AutoEqCatalogProfile& profile) { return folded(profile.model); });
    return profiles;
}

// Both fields are derived from the profiles, so this must run again whenever one is removed. The
// set makes the source names sorted and unique.
void summarize(AutoEqCatalog& catalog) {
    std::set<std::string> sources;
    for (const AutoEqCatalogProfile& profile : catalog.profiles)
        sources.insert(profile.source);
    catalog.curatedSources.assign(sources.begin(), sources.end());
    catalog.profileCount = std::ssize(catalog.profiles);
}

/// The decoder has the last word: of two corrections that it cannot tell apart, the later one goes.
std::string acceptedDocument(AutoEqCatalog& catalog, CatalogReport& report) {
    // Each pass returns, throws or removes one profile, so the loop ends.
    while (true) {
        summarize(catalog);
        std::string document = catalog.encode();
        try {
            report.writtenCount = AutoEqCatalog::decode(document).profiles.size();
            return document;
        } catch (const AutoEqCatalogError& error) {
            // An error that names no profile cannot be cured by leaving one out, so it goes on to
            // the caller.
            if (!error.profileID())
                throw;
            const auto refused = std::ranges::find(catalog.profiles.rbegin(), catalog.profiles.rend(),
                                                   *error.profileID(), &AutoEqCatalogProfile::id);
            report.leftOut.push_back({fmt::format("{}/{}/{}", refused->source, refused->formFactor, refused->model),
                                      "Another correction has the same name."});
            // The base of a reverse iterator lies one past its element: for a match at index 4,
            // base() is index 5 and std::prev leads back to 4.
            catalog.profiles.erase(std::prev(refused.base()));
        }
    }
}

}  // namespace

CatalogReport buildCatalog(const CatalogRequest& request) {
    const std::string license = readLicense(request.checkout);

    CatalogReport report;
    AutoEqCatalog catalog{.upstream = {.repository = request.repository,
                                       .commit = request.commit,
                                       .license = std::string{AutoEqCatalog::requiredLicense},
                                       .licenseResource = licenseFileName},
                          .profiles = readProfiles(request.checkout, report)};
    if (catalog.profiles.empty())
        throw std::runtime_error{"The checkout holds no correction that the catalog can use."};
    const std::string document = acceptedDocument(catalog, report);

    createFolders(request.resourcesFolder);
    // The licence goes first, so if writing it throws, the earlier catalog is still in place.
    writeFileAtomically(request.resourcesFolder / licenseFileName, license);
    writeFileAtomically(request.resourcesFolder / AutoEqCatalog::resourceFileName, document);
    return report;
}

}  // namespace lq
