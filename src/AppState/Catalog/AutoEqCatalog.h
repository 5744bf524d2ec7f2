#pragma once

#include "AppState/Catalog/AutoEqCatalogProfile.h"

#include <filesystem>
#include <set>

namespace lq {

/// Where the catalog's data came from.
struct AutoEqUpstream {
    std::string repository;
    std::string commit;
    std::string license;
    std::string licenseResource;  ///< The licence's file, beside the catalog's.

    bool operator==(const AutoEqUpstream&) const = default;
};

/// The headphone corrections that ship with the application. Nothing here keeps state, so any thread may use it.
/// The lookups point into the catalog: hold it unchanged, as a `shared_ptr<const AutoEqCatalog>` for example.
struct AutoEqCatalog {
    static constexpr int currentSchemaVersion = 1;
    static constexpr std::string_view requiredLicense = "MIT";
    static constexpr std::string_view resourceFileName = "AutoEqCatalog.json";

    std::int64_t schemaVersion = currentSchemaVersion;
    AutoEqUpstream upstream;
    std::vector<std::string> curatedSources;
    std::int64_t profileCount = 0;
    std::vector<AutoEqCatalogProfile> profiles;

    /// Reads and decodes the application's resource, which takes long enough to belong in the background.
    /// Throws `AutoEqCatalogError`, also when there is none, or `FileError`.
    [[nodiscard]] static AutoEqCatalog load(const std::filesystem::path& resourcesFolder);

    /// Throws `AutoEqCatalogError`.
    [[nodiscard]] static AutoEqCatalog decode(std::string_view bytes);
    [[nodiscard]] std::string encode() const;

    /// Null when no correction has that preset identifier.
    [[nodiscard]] const AutoEqCatalogProfile* profileForPresetID(std::string_view presetID) const;
    [[nodiscard]] std::set<std::string> presetIDs() const;

    /// The profiles that hold every word of `query`, best first: the exact model, models with all the words, then
    /// those that need their source or form factor for some. Without words, the catalog from its start.
    [[nodiscard]] AutoEqProfileList search(std::string_view query, std::int64_t limit) const;

    /// The profiles of the model that an output's name names. None rather than a guess between its generations.
    [[nodiscard]] AutoEqProfileList profilesMatching(std::string_view deviceName) const;

    bool operator==(const AutoEqCatalog&) const = default;
};

}  // namespace lq
