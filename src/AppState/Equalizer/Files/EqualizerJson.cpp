/*
 * Converts the equalizer's state, presets and device profiles to JSON and back. Reading works down
 * from the state through its lists to single bands, and a word or date that is not recognised is
 * refused at the reader that holds it. The result has the right types, but its ranges, names and
 * references are left to EqualizerState::validated(). Presets are read in two ways, which differ
 * only in how they read a gain.
 */
#include "AppState/Equalizer/Files/EqualizerJson.h"

#include "Platform/Text/Iso8601.h"

#include <cmath>
#include <limits>

namespace lq::EqualizerJson {
namespace {

float strictGain(const JsonReader& gain) {
    return gain.float32();
}

/// A gain that no 32-bit float holds becomes an infinite one, which validation refuses by its band or preamp.
float anyGain(const JsonReader& gain) {
    const double number = gain.float64();
    // Converting a double beyond a float's range is undefined behaviour, so the size is tested
    // first: 1e39 gives infinity and -1e39 gives minus infinity.
    if (std::abs(number) <= static_cast<double>(std::numeric_limits<float>::max()))
        return static_cast<float>(number);
    return number < 0 ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
}

EqualizerPresetMode readMode(const std::optional<JsonReader>& mode) {
    // A missing mode counts as graphic, but one that is present and unknown is refused.
    if (!mode)
        return EqualizerPresetMode::graphic;
    const auto known = fromRawValue<EqualizerPresetMode>(mode->string());
    // The return below relies on refuse not coming back, since known is empty here. The date and
    // filter type readers rely on it too.
    if (!known)
        mode->refuse("a preset mode");
    return *known;
}

WallTime readDate(const JsonReader& date) {
    const std::optional<WallTime> time = parseIso8601(date.string());
    if (!time)
        date.refuse("an ISO 8601 date");
    return *time;
}

// The gain reader is a template argument, so that readBand<readGain> is a plain function that can
// be handed to list().
template <float (*readGain)(const JsonReader&)>
EqualizerBand readBand(const JsonReader& band) {
    return {readFilterType(band["type"]), band["freqHz"].float64(), readGain(band["gainDb"]), band["q"].float64()};
}

template <float (*readGain)(const JsonReader&)>
EqualizerPreset readPresetWith(const JsonReader& preset) {
    // Braced initializers are evaluated in the order written, so the identifier is read first and
    // the bands last.
    return {.id = preset["id"].string(),
            .name = preset["name"].string(),
            .builtIn = preset["builtIn"].boolean(),
            .mode = readMode(preset.find("mode")),
            .preampDb = readGain(preset["preampDb"]),
            .autoGainComp = preset["autoGainComp"].boolean(),
            .bands = preset["bands"].list(readBand<readGain>)};
}

Json bandJson(const EqualizerBand& band) {
    return {{"type", rawValue(band.type)}, {"freqHz", band.freqHz}, {"gainDb", jsonNumber(band.gainDb)}, {"q", band.q}};
}

Json deviceProfileJson(const DeviceProfile& profile) {
    return {{"deviceUID", profile.deviceUID},
            {"deviceName", profile.deviceName},
            {"presetId", profile.presetId},
            {"lastSeen", iso8601Text(profile.lastSeen)}};
}

}  // namespace

SchemaHeader SchemaHeader::read(const JsonReader& document) {
    // Needs nothing but the version, so that a caller can run requireReadable() before reading the
    // rest. readState() takes the version without testing it.
    return {document["schemaVersion"].integer()};
}

void SchemaHeader::requireReadable() const {
    // Versions 1 to 6 pass; 0 and 7 both throw, with different sentences.
    if (schemaVersion < 1 || schemaVersion > EqualizerState::currentSchemaVersion)
        throw EqualizerStateError::unsupportedSchemaVersion(schemaVersion);
}

EqualizerFilterType readFilterType(const JsonReader& type) {
    const std::optional<EqualizerFilterType> known = parametricFilterTypeNamed(type.string());
    if (!known)
        type.refuse("a filter type");
    return *known;
}

EqualizerPreset readPreset(const JsonReader& preset) {
    return readPresetWith<strictGain>(preset);
}

EqualizerPreset readImportedPreset(const JsonReader& preset) {
    return readPresetWith<anyGain>(preset);
}

DeviceProfile readDeviceProfile(const JsonReader& profile) {
    return {.deviceUID = profile["deviceUID"].string(),
            .deviceName = profile["deviceName"].string(),
            .presetId = profile["presetId"].string(),
            .lastSeen = readDate(profile["lastSeen"])};
}

EqualizerState readState(const JsonReader& state) {
    EqualizerState result{.schemaVersion = SchemaHeader::read(state).schemaVersion,
                          .enabled = state["enabled"].boolean(),
                          .presets = state["presets"].list(readPreset),
                          .deviceProfiles = state["deviceProfiles"].list(readDeviceProfile),
                          .activePresetId = state["activePresetId"].string()};
    // This key and the next may be absent: the list then stays empty and the source unset.
    if (const auto removed = state.find("removedBuiltInPresetIds"))
        result.removedBuiltInPresetIds = removed->strings();
    if (const auto source = state.find("draftSourcePresetId"))
        result.draftSourcePresetId = source->string();
    return result;
}

Json presetJson(const EqualizerPreset& preset) {
    return {{"id", preset.id},
            {"name", preset.name},
            {"builtIn", preset.builtIn},
            {"mode", rawValue(preset.mode)},
            {"preampDb", jsonNumber(preset.preampDb)},
            {"autoGainComp", preset.autoGainComp},
            {"bands", jsonArray(preset.bands, bandJson)}};
}

Json stateJson(const EqualizerState& state) {
    // The version written is the state's own, not currentSchemaVersion, so a state that was read
    // with an older number keeps it unless something sets it anew.
    Json json{{"schemaVersion", state.schemaVersion},
              {"enabled", state.enabled},
              {"presets", jsonArray(state.presets, presetJson)},
              {"deviceProfiles", jsonArray(state.deviceProfiles, deviceProfileJson)},
              {"activePresetId", state.activePresetId},
              {"removedBuiltInPresetIds", state.removedBuiltInPresetIds}};
    // Left out when unset, which readState() takes to mean that there is no source.
    if (state.draftSourcePresetId)
        json["draftSourcePresetId"] = *state.draftSourcePresetId;
    return json;
}

}  // namespace lq::EqualizerJson
