#pragma once

#include "AppState/Equalizer/DeviceProfile.h"
#include "AppState/Equalizer/EqualizerPreset.h"
#include "AppState/Equalizer/EqualizerStateError.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace lq {

struct AutoEqCatalogProfile;

/// The source of a draft that an edit overwrote; both are absent when that preset no longer existed.
struct DraftReplacement {
    std::optional<std::string> oldSourceID;
    std::optional<std::string> oldSourceName;

    bool operator==(const DraftReplacement&) const = default;
};

struct AppliedEdit {
    std::string editedPresetID;  ///< The preset that now holds the edit; often the draft.
    std::optional<DraftReplacement> replacement;
};

/// All that the equalizer remembers, and the operations on it (defined in Operations/, a file for each heading below).
///
/// An operation either succeeds or throws, `EqualizerStateError` unless it says otherwise, and leaves the state as it
/// was. A pointer to a preset or profile is null when there is none, and holds until the state next changes.
struct EqualizerState {
    static constexpr int currentSchemaVersion = 6;

    std::int64_t schemaVersion = currentSchemaVersion;
    bool enabled = true;
    std::vector<EqualizerPreset> presets;
    std::vector<DeviceProfile> deviceProfiles;
    std::string activePresetId;  ///< In use where no device profile applies.
    std::vector<std::string> removedBuiltInPresetIds;
    std::optional<std::string> draftSourcePresetId;

    bool operator==(const EqualizerState&) const = default;

    // Validation

    /// The one gate: throws for the first rule that is broken, or gives the state in its normal form. That is the
    /// built-in presets as they are defined, the draft, then the user's presets, with no reference to a missing draft.
    [[nodiscard]] EqualizerState validated() const;

    // Active preset edits. A built-in preset is never changed: its first edit makes the draft, and goes there.

    [[nodiscard]] const EqualizerPreset* activePreset() const { return findPreset(presets, activePresetId); }
    void setActivePresetID(std::string_view id);

    /// Snapped to the faders' steps and range.
    void setActiveBandGain(int index, float gainDb);
    /// Snapped to the steps of the preset's mode; refused outside its range.
    void setActivePreamp(float preampDb);
    void setActiveAutoGain(bool isOn);
    void setActiveParametricBands(std::vector<EqualizerBand> bands);

    /// Always on the draft. What automatic gain took off moves into the preamp, so the sound stays the same.
    void convertActivePresetToParametric();

    /// Makes the draft from `presets[index]`, over any earlier one, and active. Gives its index; does not validate.
    std::size_t copyPresetToDraft(std::size_t index);

    /// Adds the active preset's copy and makes it active. A draft that is copied is used up. Does not validate.
    void copyActivePreset(std::string_view name, std::string_view newID);

    // Draft

    [[nodiscard]] const EqualizerPreset* draftPreset() const;
    [[nodiscard]] const EqualizerPreset* draftSourcePreset() const;
    [[nodiscard]] std::string draftSourceName() const;
    [[nodiscard]] static std::optional<DraftReplacement> draftReplacement(const EqualizerState& before,
                                                                          const EqualizerState& after);

    /// Runs one of the active preset edits on the selected preset. The preset that then holds the edit is bound to
    /// `output` when one is given, and becomes `activePresetId` otherwise.
    AppliedEdit applyEdit(std::string_view selectedID, const std::optional<OutputBinding>& output,
                          const std::function<void(EqualizerState&)>& edit);

    /// Saves the selected preset's curve under a new name, with `output` as in `applyEdit`. Gives `newID`.
    std::string saveActiveAsPreset(std::string_view name, std::string_view newID, std::string_view selectedID,
                                   const std::optional<OutputBinding>& output);

    /// Gives the preset that is now used in the draft's place.
    std::string discardDraft();

    // Preset list

    /// The user's own presets: those that can be renamed and exported.
    [[nodiscard]] std::vector<EqualizerPreset> savedPresets() const;
    [[nodiscard]] std::optional<std::size_t> manageablePresetIndex(std::string_view id) const;
    [[nodiscard]] bool hasRemovedBuiltInPresets() const { return !removedBuiltInPresetIds.empty(); }

    void renamePreset(std::string_view id, std::string_view name);
    /// Gives `newID`.
    std::string duplicatePreset(std::string_view id, std::string_view newID);
    /// Whatever used the preset falls back to Flat.
    void deletePreset(std::string_view id);
    void restoreBuiltInPresets();

    // Preset names. The draft's name never counts as taken.

    /// Two names with one key collide: "Flat", "FLAT" and "Flât".
    [[nodiscard]] static std::string presetNameKey(std::string_view name);
    [[nodiscard]] std::vector<EqualizerPreset> presetsExceptDraft() const;

    /// `base`, or the first of "`base` 2", "`base` 3", … that is free.
    [[nodiscard]] std::string uniquePresetName(std::string_view base) const;
    [[nodiscard]] std::string copyPresetName(std::string_view name) const;
    [[nodiscard]] std::string nextNewPresetName() const;
    /// Why a typed name cannot be saved, or given to the preset `renamedID`: nothing left of it once trimmed, or
    /// another preset's name. Nothing when it will do. The save and the rename refuse exactly these names.
    [[nodiscard]] std::optional<EqualizerStateError> presetNameFault(std::string_view typed,
                                                                     std::string_view renamedID = {}) const;

    /// Numbers each of the user's presets whose name is reserved, or is that of an earlier one.
    [[nodiscard]] static std::vector<EqualizerPreset>
    resolvingNameClashes(std::vector<EqualizerPreset> presets, const std::vector<std::string>& reservedNames);

    // Device profiles. Names are stored trimmed.

    [[nodiscard]] const DeviceProfile* deviceProfile(std::string_view deviceUID) const;
    [[nodiscard]] std::string presetIDForDevice(std::string_view deviceUID) const;

    /// Both give false, and change nothing, for a device without a profile. A blank name keeps the stored one.
    bool removeDeviceProfile(std::string_view deviceUID);
    bool markDeviceSeen(const OutputBinding& output);

    void saveDeviceProfile(std::string_view presetID, const OutputBinding& output);

    /// For an output that need not be in use: a known one keeps its `lastSeen`, and its name when none is given.
    void assignPresetToDevice(std::string_view presetID, const OutputBinding& output);

    /// Makes the preset active, and binds it to the output if that has a UID and a name.
    void selectPreset(std::string_view presetID, const OutputBinding& output);

    // Imports. Each adds one preset, gives its identifier, and leaves the active preset alone.

    /// Also throws `ParametricTextImportError`.
    std::string importParametricText(std::string_view bytes, std::string_view fileName, std::string_view newID);
    std::string importPresetFile(std::string_view bytes);

    /// Binds the correction to `output`, and replaces an earlier copy of it unless its curve was edited.
    /// Also throws `AutoEqCatalogError`.
    std::string installAutoEqProfile(const AutoEqCatalogProfile& profile, const OutputBinding& output);

    /// Removes the device's profile if it uses one of the catalog's presets, and says whether it did.
    bool removeAutoEqDeviceProfile(std::string_view deviceUID, const std::set<std::string>& catalogPresetIDs);
};

}  // namespace lq
