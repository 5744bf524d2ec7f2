/*
 * Translates the catalog between JSON text and its structures, with a matching reader and writer
 * for each kind of object. Reading converts the profiles through a callback during parsing, then
 * takes the other fields from the parsed document. A key renamed in a reader must be renamed in
 * its writer too, or a written catalog can no longer be read back.
 */
#include "AppState/Catalog/CatalogDocument.h"

#include "AppState/Equalizer/Files/EqualizerJson.h"

namespace lq::CatalogDocument {
namespace {

AutoEqUpstream readUpstream(const JsonReader& upstream) {
    return {.repository = upstream["repository"].string(),
            .commit = upstream["commit"].string(),
            .license = upstream["license"].string(),
            .licenseResource = upstream["licenseResource"].string()};
}

AutoEqCatalogFilter readFilter(const JsonReader& filter) {
    return {.type = EqualizerJson::readFilterType(filter["type"]),
            .freqHz = filter["frequencyHz"].float64(),
            .gainDb = filter["gainDb"].float32(),
            .q = filter["q"].float64()};
}

// The form factor flag and the search texts keep their defaults here, because
// `AutoEqCatalog::decode` derives them once all the profiles are known.
AutoEqCatalogProfile readProfile(const JsonReader& profile) {
    return {.id = profile["id"].string(),
            .presetId = profile["presetId"].string(),
            .model = profile["model"].string(),
            .source = profile["source"].string(),
            .formFactor = profile["formFactor"].string(),
            .fixedBandPreampDb = profile["fixedBandPreampDb"].float32(),
            .fixedBandGainsDb = profile["fixedBandGainsDb"].list(&JsonReader::float32),
            .parametricPreampDb = profile["parametricPreampDb"].float32(),
            .parametricFilters = profile["parametricFilters"].list(readFilter)};
}

Json upstreamJson(const AutoEqUpstream& upstream) {
    return {{"repository", upstream.repository},
            {"commit", upstream.commit},
            {"license", upstream.license},
            {"licenseResource", upstream.licenseResource}};
}

Json filterJson(const AutoEqCatalogFilter& filter) {
    // The gain is a float and goes through `jsonNumber`; the frequency and q are written directly,
    // matching the widths that `readFilter` asks for.
    return {{"type", rawValue(filter.type)},
            {"frequencyHz", filter.freqHz},
            {"gainDb", jsonNumber(filter.gainDb)},
            {"q", filter.q}};
}

Json profileJson(const AutoEqCatalogProfile& profile) {
    return {{"id", profile.id},
            {"presetId", profile.presetId},
            {"model", profile.model},
            {"source", profile.source},
            {"formFactor", profile.formFactor},
            {"fixedBandPreampDb", jsonNumber(profile.fixedBandPreampDb)},
            {"fixedBandGainsDb", jsonArray(profile.fixedBandGainsDb, jsonNumber)},
            {"parametricPreampDb", jsonNumber(profile.parametricPreampDb)},
            {"parametricFilters", jsonArray(profile.parametricFilters, filterJson)}};
}

}  // namespace

AutoEqCatalog read(std::string_view bytes) {
    try {
        std::vector<AutoEqCatalogProfile> profiles;
        // Each profile is converted as the parser hands it over. This runs inside the `try`, so a
        // `JsonError` from a malformed profile also ends as an invalid catalog.
        const Json json = parseJson(bytes, "profiles",
                                    [&](const Json& profile) { profiles.push_back(readProfile(JsonReader{profile})); });
        const JsonReader document{json};
        // An element still listed here was not handed to the callback and is not among `profiles`.
        // Refusing the document keeps it from being dropped silently.
        if (!document["profiles"].elements().empty())
            document["profiles"].refuse("a list of objects");
        // The count is the one the document states, not the number of profiles read, so that the
        // header check can compare the two: a stated 3 with 2 profiles is refused there.
        return {.schemaVersion = document["schemaVersion"].integer(),
                .upstream = readUpstream(document["upstream"]),
                .curatedSources = document["curatedSources"].strings(),
                .profileCount = document["profileCount"].integer(),
                .profiles = std::move(profiles)};
    } catch (const JsonError&) {
        throw AutoEqCatalogError::invalidCatalog();
    }
}

// Writes the stored `profileCount` as it is. Whoever adds or removes profiles must update it
// first, or `AutoEqCatalog::decode` will refuse the result.
std::string write(const AutoEqCatalog& catalog) {
    return jsonText({{"schemaVersion", catalog.schemaVersion},
                     {"upstream", upstreamJson(catalog.upstream)},
                     {"curatedSources", catalog.curatedSources},
                     {"profileCount", catalog.profileCount},
                     {"profiles", jsonArray(catalog.profiles, profileJson)}});
}

}  // namespace lq::CatalogDocument
