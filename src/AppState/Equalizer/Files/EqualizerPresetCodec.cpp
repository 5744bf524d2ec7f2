/*
 * Writes a single preset as a settings document and reads such a document back. Import goes from
 * bytes through readDocument to the checks in decodePreset, and export builds the same layout from
 * scratch. Both pass the preset through exchangeForm, which puts it into a throwaway default state
 * and has that state validated, so a preset obeys the same rules in a file as in the settings.
 */
#include "AppState/Equalizer/Files/EqualizerPresetCodec.h"

#include "AppState/Equalizer/BuiltInPresets.h"
#include "AppState/Equalizer/Files/EqualizerJson.h"
#include "Platform/Text/OutsideName.h"
#include "Platform/Text/Strings.h"
#include "Platform/Text/Uuid.h"

namespace lq::EqualizerPresetCodec {
namespace {

struct PresetExchangeDocument {
    std::int64_t schemaVersion;
    bool enabled;
    std::vector<EqualizerPreset> presets;
    std::vector<DeviceProfile> deviceProfiles;
    std::string activePresetId;
};

PresetExchangeDocument readDocument(std::string_view bytes) {
    try {
        const Json json = parseJson(bytes);
        const JsonReader document{json};
        const auto header = EqualizerJson::SchemaHeader::read(document);
        header.requireReadable();
        return {.schemaVersion = header.schemaVersion,
                .enabled = document["enabled"].boolean(),
                .presets = document["presets"].list(EqualizerJson::readImportedPreset),
                .deviceProfiles = document["deviceProfiles"].list(EqualizerJson::readDeviceProfile),
                .activePresetId = document["activePresetId"].string()};
    } catch (const JsonError&) {
        // Only JSON faults are translated. Whatever else requireReadable or the readers throw
        // passes through unchanged.
        throw EqualizerStateError::invalidPresetFile();
    }
}

}  // namespace

EqualizerPreset exchangeForm(const EqualizerPreset& preset) {
    if (!preset.isSaved())
        throw EqualizerStateError::invalidPresetFile();
    if (isBlank(preset.name))
        throw EqualizerStateError::emptyPresetName(preset.id);

    // Under a name that cannot collide: whether its own does is for the importing state to settle.
    EqualizerState probe = BuiltInPresets::defaultState();
    probe.presets.push_back(preset.copy(preset.id, "Exchange check " + makeUuid()));
    // Made active so that activePreset() below gives this preset and not one of the defaults.
    probe.activePresetId = preset.id;
    // The validated copy still bears the probe's name, so the real one is put back here.
    return probe.validated().activePreset()->copy(preset.id, trimmed(preset.name));
}

std::string exportData(const EqualizerPreset& preset) {
    const Json presetJson = EqualizerJson::presetJson(exchangeForm(preset));
    // decodePreset insists on this shape: exactly one preset, no device profiles, and an active id
    // equal to the preset's.
    const Json document{{"schemaVersion", EqualizerState::currentSchemaVersion},
                        {"enabled", true},
                        {"presets", Json::array({presetJson})},
                        {"deviceProfiles", Json::array()},
                        {"activePresetId", preset.id}};
    return jsonText(document, JsonLayout::pretty);
}

EqualizerPreset decodePreset(std::string_view bytes) {
    PresetExchangeDocument document = readDocument(bytes);
    // The count is tested first, so front() is not reached on an empty list.
    if (document.presets.size() != 1 || !document.deviceProfiles.empty() ||
        document.activePresetId != document.presets.front().id)
        throw EqualizerStateError::invalidPresetFile();

    EqualizerPreset& preset = document.presets.front();
    // Cleaned before exchangeForm, so a name of which nothing is left is refused as empty.
    preset.name = cleanedName(preset.name);
    if (document.schemaVersion == 1)
        preset.mode = EqualizerPresetMode::graphic;
    return exchangeForm(preset);
}

}  // namespace lq::EqualizerPresetCodec
