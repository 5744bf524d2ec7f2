/*
 * Builds each refusal as a finished sentence, which is the only record of the case apart from a
 * schema version kept for files from a newer application. The constructor that takes a sentence is
 * private, so new errors come from the named functions here. Equality rests on the sentence and
 * that version.
 */
#include "AppState/Equalizer/EqualizerStateError.h"

#include "AppState/Equalizer/EqualizerState.h"
#include "Platform/Text/OutsideName.h"

#include <fmt/format.h>

namespace lq {

EqualizerStateError::~EqualizerStateError() = default;

EqualizerStateError EqualizerStateError::unsupportedSchemaVersion(std::int64_t version) {
    // With 6 as the current version, 7 carries its number along for newerSchemaVersion(), while 0
    // gives a sentence alone and leaves that empty.
    if (version > EqualizerState::currentSchemaVersion)
        return EqualizerStateError{"It was saved by a newer version of Lumaquintrel. Update Lumaquintrel to open it.",
                                   version};
    return EqualizerStateError{fmt::format("Unsupported settings schema version {}.", version)};
}

EqualizerStateError EqualizerStateError::newerFileOnDisk(std::int64_t version) {
    // The version is not compared here, so the caller must already know that it is newer.
    return EqualizerStateError{
        "Settings saved by a newer version of Lumaquintrel are on this Mac, so this version will not write over them.",
        version};
}

EqualizerStateError EqualizerStateError::invalidPresetID(std::string_view id) {
    return EqualizerStateError{fmt::format("Preset ID is not a UUID: {}.", id)};
}

EqualizerStateError EqualizerStateError::duplicatePresetID(std::string_view id) {
    return EqualizerStateError{fmt::format("Preset ID is duplicated: {}.", id)};
}

EqualizerStateError EqualizerStateError::emptyPresetName(std::string_view id) {
    return EqualizerStateError{fmt::format("Preset {} has an empty name.", id)};
}

EqualizerStateError EqualizerStateError::invalidBandCount(std::string_view presetID, std::size_t actual) {
    return EqualizerStateError{fmt::format("Preset {} has {} bands instead of 10.", presetID, actual)};
}

EqualizerStateError EqualizerStateError::invalidBand(std::string_view presetID, int index) {
    // The index is shown as it is given, so a refused preamp reads "at index -1".
    return EqualizerStateError{fmt::format("Preset {} has invalid band data at index {}.", presetID, index)};
}

EqualizerStateError EqualizerStateError::missingActivePreset(std::string_view id) {
    return EqualizerStateError{fmt::format("The active preset does not exist: {}.", id)};
}

EqualizerStateError EqualizerStateError::invalidDeviceProfile(std::string_view deviceUID) {
    return EqualizerStateError{fmt::format("The device profile is invalid: {}.", deviceUID)};
}

EqualizerStateError EqualizerStateError::duplicatePresetName(std::string_view name) {
    // The one sentence that shows a preset's name, which goes through cleanedName first;
    // identifiers are put in as they come.
    return EqualizerStateError{fmt::format("A preset named “{}” already exists.", cleanedName(name))};
}

EqualizerStateError EqualizerStateError::invalidBuiltInPreset(std::string_view id) {
    return EqualizerStateError{fmt::format("The built-in preset ID is invalid: {}.", id)};
}

EqualizerStateError EqualizerStateError::presetNotEditable(std::string_view id) {
    return EqualizerStateError{fmt::format("The preset cannot be managed: {}.", id)};
}

EqualizerStateError EqualizerStateError::presetModeRequired(EqualizerPresetMode mode) {
    // The mode appears as its stored word, so this reads "requires a graphic preset" or "requires
    // a parametric preset".
    return EqualizerStateError{fmt::format("This edit requires a {} preset.", rawValue(mode))};
}

EqualizerStateError EqualizerStateError::invalidPresetName() {
    return EqualizerStateError{"Enter a preset name."};
}

EqualizerStateError EqualizerStateError::invalidGain() {
    return EqualizerStateError{"The equalizer gain is invalid."};
}

EqualizerStateError EqualizerStateError::invalidPresetFile() {
    return EqualizerStateError{"The file must contain exactly one saved custom preset."};
}

bool EqualizerStateError::operator==(const EqualizerStateError& other) const {
    // One side is made a string_view so that the characters are compared and not the pointers.
    // Different cases stay apart only through their wording, so no two functions here may produce
    // the same sentence.
    return std::string_view{what()} == other.what() && newerSchemaVersion_ == other.newerSchemaVersion_;
}

}  // namespace lq
