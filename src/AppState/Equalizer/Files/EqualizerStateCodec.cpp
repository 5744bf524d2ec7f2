/*
 * Turns the equalizer state into the bytes of the settings file and back, validating on both ways.
 * Decoding checks the declared version, reads the whole state, applies the migrations that its
 * version calls for, and validates last, so the migrations may work on a state that does not yet
 * meet today's rules.
 */
#include "AppState/Equalizer/Files/EqualizerStateCodec.h"

#include "AppState/Equalizer/BuiltInPresets.h"
#include "AppState/Equalizer/Files/EqualizerJson.h"
#include "AppState/Equalizer/Operations/SharedSteps.h"

namespace lq::EqualizerStateCodec {
namespace {

using EqualizerJson::SchemaHeader;

/// Kept from the user's presets in old files, like the names of the built-in ones.
constexpr char legacyReservedName[] = "Custom";

void migrateBeforeVersion2(EqualizerState& state) {
    for (EqualizerPreset& preset : state.presets)
        preset.mode = EqualizerPresetMode::graphic;
}

// An id that still names a preset, or that is not of the saved kind, stays. Another gives way to
// its listed replacement, or to the flat preset when it has none.
std::string migratedPresetID(const std::string& id, const EqualizerState& state) {
    if (findPreset(state.presets, id) || !isSavedPresetID(id))
        return id;
    const auto& replacements = BuiltInPresets::retiredReplacements();
    return replacements.contains(id) ? replacements.at(id) : BuiltInPresets::flatPresetID;
}

/// Version 5 brought another set of built-in presets.
void migrateBeforeVersion5(EqualizerState& state) {
    // This has to come first: migratedPresetID looks ids up in state.presets and would keep the id
    // of a retired preset that was still there.
    std::erase_if(state.presets,
                  [](const EqualizerPreset& preset) { return preset.builtIn && !BuiltInPresets::contains(preset.id); });

    std::vector<std::string> reservedNames = BuiltInPresets::names();
    reservedNames.emplace_back(legacyReservedName);
    state.presets = EqualizerState::resolvingNameClashes(std::move(state.presets), reservedNames);

    for (DeviceProfile& profile : state.deviceProfiles)
        profile.presetId = migratedPresetID(profile.presetId, state);
    state.activePresetId = migratedPresetID(state.activePresetId, state);
    state.removedBuiltInPresetIds.clear();
}

void dropLegacyDraft(EqualizerState& state) {
    removeDraft(state, BuiltInPresets::flatPresetID);
}

}  // namespace

std::string encode(const EqualizerState& state) {
    return jsonText(EqualizerJson::stateJson(state.validated()), JsonLayout::pretty);
}

EqualizerState decode(std::string_view bytes) {
    const Json json = parseJson(bytes);
    const JsonReader document{json};
    // Checked before the rest is read, so a newer file is reported by its version and not by a
    // field that changed shape.
    SchemaHeader::read(document).requireReadable();

    EqualizerState state = EqualizerJson::readState(document);
    // Each step tests the version as it was read: a version 1 file takes all three, a version 5
    // file only the last. The number is therefore raised after them.
    if (state.schemaVersion < 2)
        migrateBeforeVersion2(state);
    if (state.schemaVersion < 5)
        migrateBeforeVersion5(state);
    if (state.schemaVersion < 6)
        dropLegacyDraft(state);
    state.schemaVersion = EqualizerState::currentSchemaVersion;
    return state.validated();
}

std::optional<std::int64_t> declaredSchemaVersion(std::string_view bytes) {
    try {
        const Json json = parseJson(bytes);
        // Without requireReadable, so that a newer version is returned too and a save can
        // recognize it.
        return SchemaHeader::read(JsonReader{json}).schemaVersion;
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

}  // namespace lq::EqualizerStateCodec
