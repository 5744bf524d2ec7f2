#pragma once

#include "AppState/Equalizer/EqualizerState.h"
#include "Platform/Text/Json.h"

/// The JSON form that the settings file, preset files and the catalog share. Readers throw `JsonError`; they check
/// shapes and types, and leave the rest to validation.
namespace lq::EqualizerJson {

/// What is read of a document before anything else, since a newer version may have changed all the rest.
struct SchemaHeader {
    std::int64_t schemaVersion = 0;

    [[nodiscard]] static SchemaHeader read(const JsonReader& document);

    /// Throws `unsupportedSchemaVersion` unless this version can read the document.
    void requireReadable() const;
};

[[nodiscard]] EqualizerFilterType readFilterType(const JsonReader& type);
[[nodiscard]] EqualizerPreset readPreset(const JsonReader& preset);
/// The same, except that a gain or preamp too large for a 32-bit float is read as infinite, for validation to refuse
/// with its band: a preset file from elsewhere is told what is wrong with it, not that it is no preset.
[[nodiscard]] EqualizerPreset readImportedPreset(const JsonReader& preset);
[[nodiscard]] DeviceProfile readDeviceProfile(const JsonReader& profile);
[[nodiscard]] EqualizerState readState(const JsonReader& state);

[[nodiscard]] Json presetJson(const EqualizerPreset& preset);
[[nodiscard]] Json stateJson(const EqualizerState& state);

}  // namespace lq::EqualizerJson
