/*
 * Loads the headphone catalog, refuses it whole when a rule fails, and answers lookups by preset
 * identifier. Decoding parses the bytes, checks the header, checks each profile, and then derives
 * the names and folded search texts. Each failed check throws, so `decode` returns only a catalog
 * that passed them all.
 */
#include "AppState/Catalog/AutoEqCatalog.h"

#include "AppState/Catalog/CatalogDocument.h"
#include "Platform/Storage/Files.h"
#include "Platform/Text/Folding.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace lq {
namespace {

constexpr std::size_t maximumByteCount = std::size_t{128} * 1024 * 1024;

void checkHeader(const AutoEqCatalog& catalog) {
    if (catalog.schemaVersion != AutoEqCatalog::currentSchemaVersion)
        throw AutoEqCatalogError::unsupportedSchemaVersion(catalog.schemaVersion);
    const AutoEqUpstream& upstream = catalog.upstream;
    if (catalog.profileCount != std::ssize(catalog.profiles) || upstream.repository.empty() ||
        upstream.commit.empty() || upstream.license != AutoEqCatalog::requiredLicense)
        throw AutoEqCatalogError::invalidCatalog();
}

// The sets hold views into the profiles' own strings, so the vector must not change during the
// loop. When an identifier repeats, the error names the later profile.
void checkProfiles(const std::vector<AutoEqCatalogProfile>& profiles) {
    std::unordered_set<std::string_view> ids;
    std::unordered_set<std::string_view> presetIDs;
    for (const AutoEqCatalogProfile& profile : profiles) {
        if (!profile.isValid() || !ids.insert(profile.id).second || !presetIDs.insert(profile.presetId).second)
            throw AutoEqCatalogError::invalidProfile(profile.id);
    }
}

// The uses are counted in full before a name is decided, so that both of two profiles sharing
// model and source get their form factor, not just the second. If the form factors are equal too,
// the names still clash and the catalog is refused.
void makeNamesDistinct(std::vector<AutoEqCatalogProfile>& profiles) {
    std::unordered_map<std::string, int> uses;
    for (const AutoEqCatalogProfile& profile : profiles)
        ++uses[profile.baseName()];

    std::unordered_set<std::string> names;
    for (AutoEqCatalogProfile& profile : profiles) {
        profile.needsFormFactorInName = uses[profile.baseName()] > 1;
        profile.searchTexts = {folded(profile.model), folded(profile.source), folded(profile.formFactor)};
        if (!names.insert(profile.presetName()).second)
            throw AutoEqCatalogError::invalidProfile(profile.id);
    }
}

}  // namespace

AutoEqCatalog AutoEqCatalog::load(const std::filesystem::path& resourcesFolder) {
    try {
        return decode(readFile(resourcesFolder / resourceFileName, maximumByteCount));
    } catch (const FileError& error) {
        // Only a missing file becomes a catalog error; other file errors reach the caller
        // unchanged.
        if (error.isMissing())
            throw AutoEqCatalogError::missingCatalog();
        throw;
    }
}

AutoEqCatalog AutoEqCatalog::decode(std::string_view bytes) {
    AutoEqCatalog catalog = CatalogDocument::read(bytes);
    checkHeader(catalog);
    checkProfiles(catalog.profiles);
    makeNamesDistinct(catalog.profiles);
    return catalog;
}

std::string AutoEqCatalog::encode() const {
    return CatalogDocument::write(*this);
}

const AutoEqCatalogProfile* AutoEqCatalog::profileForPresetID(std::string_view presetID) const {
    // A linear scan with an exact, case-sensitive comparison. Decoding refuses duplicates, so a
    // decoded catalog has at most one match.
    const auto found = std::ranges::find(profiles, presetID, &AutoEqCatalogProfile::presetId);
    return found == profiles.end() ? nullptr : &*found;
}

std::set<std::string> AutoEqCatalog::presetIDs() const {
    std::set<std::string> ids;
    for (const AutoEqCatalogProfile& profile : profiles)
        ids.insert(profile.presetId);
    return ids;
}

}  // namespace lq
