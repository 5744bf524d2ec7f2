/*
 * Finds the corrections in a checkout and turns each folder into a catalog profile. The names come
 * from the last three parts of the folder's path, the numbers from its two filter lists, and the
 * identifiers from a hash of the names. The fixed bands must match the graphic equalizer's layout,
 * because the profile keeps only their gains. Unusable data is reported as a std::runtime_error,
 * which the catalog builder catches for each correction.
 */
#include "catalog/Correction.h"

#include "AppState/Catalog/AutoEqBrandIndex.h"
#include "AppState/Equalizer/BuiltInPresets.h"
#include "AppState/Equalizer/Files/ParametricTextImport.h"
#include "AppState/Equalizer/Files/PresetFileReader.h"
#include "Platform/Text/Encoding.h"
#include "Platform/Text/Folding.h"
#include "Platform/Text/Uuid.h"

#include <fmt/format.h>
#include <sodium.h>

#include <algorithm>
#include <cmath>

namespace lq {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view parametricEnding = " ParametricEQ.txt";
constexpr std::string_view fixedBandEnding = " FixedBandEQ.txt";
constexpr std::size_t identifierByteCount = 12;
/// The data set's octaves are 31, 62, 125 Hz and so on.
constexpr double bandFrequencyTolerance = 0.05;

// The += adds the ending without a separator, where / would start a new path part: the folder
// "Model A" gives "Model A/Model A ParametricEQ.txt".
fs::path fileIn(const fs::path& folder, std::string_view ending) {
    return folder / (folder.filename() += ending);
}

// Goes down exactly one level, in whatever order the file system lists the entries. is_directory()
// follows links, so links are excluded separately and cannot lead out of the checkout.
std::vector<fs::path> subfoldersOf(const std::vector<fs::path>& folders) {
    std::vector<fs::path> subfolders;
    for (const fs::path& folder : folders) {
        for (const fs::directory_entry& entry : fs::directory_iterator{folder}) {
            if (entry.is_directory() && !entry.is_symlink())
                subfolders.push_back(entry.path());
        }
    }
    return subfolders;
}

std::string nameOf(const fs::path& folder) {
    return repairedUtf8(folder.filename().string());
}

/// The data set writes "Rtings".
std::string sourceName(const fs::path& folder) {
    // The reference source gets the application's spelling whatever its letter case; other names
    // stay as they are. The result is part of the hashed key, so a change here changes
    // identifiers.
    const std::string name = nameOf(folder);
    constexpr std::string_view reference = AutoEqBrandIndex::referenceSource;
    return equalsIgnoringCase(name, reference) ? std::string{reference} : name;
}

// Needs the three names in their final form. Any change to the key's format or to how a name is
// cleaned up gives new identifiers, and presets saved under the old ones no longer match.
void identify(AutoEqCatalogProfile& profile) {
    const std::string key = fmt::format("{}/{}/{}", profile.source, profile.formFactor, profile.model);
    std::array<std::uint8_t, crypto_hash_sha256_BYTES> digest{};
    crypto_hash_sha256(digest.data(), reinterpret_cast<const unsigned char*>(key.data()), key.size());

    // Twelve bytes become 24 hexadecimal digits, with 02x keeping leading zeros. The UUID takes
    // the last 16 of the 32 digest bytes, so the two identifiers share none.
    profile.id = fmt::format("autoeq-{:02x}", fmt::join(std::span{digest}.first<identifierByteCount>(), ""));
    UuidBytes uuid{};
    std::ranges::copy(std::span{digest}.last(uuid.size()), uuid.begin());
    profile.presetId = lowercased(uuidText(uuid, 8));  // The version for UUIDs of one's own making.
}

ParametricTextImport::Parsed readFilters(const fs::path& file) {
    try {
        return ParametricTextImport::parse(PresetFileReader::read(file));
    } catch (const ParametricTextImportError& error) {
        // A correction has two lists, so the message names the file at fault.
        throw std::runtime_error{fmt::format("{}: {}", nameOf(file), error.what())};
    }
}

// The tolerance is relative: for a position at 1000 Hz, a peak at 960 Hz is off by 0.04 and
// passes, while one at 940 Hz is off by 0.06 and does not.
bool isAtPosition(const EqualizerBand& band, const BuiltInPresets::BandPosition& position) {
    return band.type == EqualizerFilterType::peak &&
           std::abs(band.freqHz / position.freqHz - 1) < bandFrequencyTolerance;
}

}  // namespace

std::vector<fs::path> findCorrections(const fs::path& checkout) {
    const std::vector<fs::path> sources = subfoldersOf({checkout / "results"});
    const std::vector<fs::path> formFactors = subfoldersOf(sources);
    std::vector<fs::path> models = subfoldersOf(formFactors);
    // One of the two lists is enough to be kept here. readCorrection asks for both, so an
    // incomplete folder reaches it instead of being dropped without a word.
    std::erase_if(models, [](const fs::path& model) {
        return !fs::exists(fileIn(model, parametricEnding)) && !fs::exists(fileIn(model, fixedBandEnding));
    });
    // Directory listings have no fixed order; sorting gives the same sequence on every machine.
    std::ranges::sort(models);
    return models;
}

AutoEqCatalogProfile readCorrection(const fs::path& folder) {
    const ParametricTextImport::Parsed parametric = readFilters(fileIn(folder, parametricEnding));
    const ParametricTextImport::Parsed fixedBand = readFilters(fileIn(folder, fixedBandEnding));
    // Order and count matter as well: nine or eleven filters fail, as do ten in another order.
    if (!std::ranges::equal(fixedBand.filters, BuiltInPresets::graphicBandLayout, isAtPosition))
        throw std::runtime_error{"Its fixed bands are not the ten octaves of the graphic equalizer."};

    AutoEqCatalogProfile profile{.model = nameOf(folder),
                                 .source = sourceName(folder.parent_path().parent_path()),
                                 .formFactor = nameOf(folder.parent_path()),
                                 .fixedBandPreampDb = fixedBand.preampDb,
                                 .parametricPreampDb = parametric.preampDb,
                                 .parametricFilters = parametric.filters};
    // The gains are stored without frequencies, so each one's index must stand for its band.
    std::ranges::transform(fixedBand.filters, std::back_inserter(profile.fixedBandGainsDb), &EqualizerBand::gainDb);
    identify(profile);
    if (!profile.isValid())
        throw std::runtime_error{
            "It has fewer than ten filters, a blank name, or a preamp outside the catalog's range."};
    return profile;
}

}  // namespace lq
