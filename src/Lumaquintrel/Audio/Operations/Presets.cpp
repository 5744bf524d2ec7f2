/*
 * Edits the presets and decides which one belongs to an output. Saving, renaming, duplicating,
 * deleting and importing work on a copy of the state and hand it to `commitState` once it is
 * complete, so an edit that throws leaves the stored state as it was. The commit comes first;
 * after it the curve is either applied to the sound or just published.
 */
#include "AppState/Equalizer/EqualizerStateError.h"
#include "AppState/Equalizer/Files/EqualizerPresetCodec.h"
#include "Lumaquintrel/Audio/AudioController.h"
#include "Lumaquintrel/Audio/AudioControllerError.h"
#include "Lumaquintrel/Audio/ControllerDuties.h"
#include "Platform/Text/Folding.h"
#include "Platform/Text/Uuid.h"

#include <algorithm>

namespace lq {

namespace {

std::string newPresetID() {
    return lowercased(makeUuid());
}

}  // namespace

const std::vector<EqualizerPreset>& AudioController::presets() const {
    return duties_->selection.presets();
}

std::string AudioController::presetName(std::string_view id) const {
    const EqualizerPreset* preset = findPreset(state().presets, id);
    return preset ? preset->name : "Missing preset";
}

void AudioController::movePresets(const std::string& id, int destinationIndex) {
    if (duties_->selection.move(id, destinationIndex, !duties_->settings.isSuspended()))
        curveChanged();
}

// For the output in use this is a plain selection. For another one the preset is bound to its UID,
// and an `EqualizerStateError` ends up as the settings' error message and does not reach the
// caller.
void AudioController::setPresetForOutput(const std::string& presetID, const std::string& uid) {
    if (uid == duties_->editor.output().deviceUID) {
        selectPreset(presetID);
        return;
    }
    const auto& listed = outputs().devices;
    const auto device = std::ranges::find(listed, uid, &OutputDevicePicker::Device::uid);
    // An output that is not listed at the moment can still be bound, since the UID identifies it;
    // its name is then left empty.
    const OutputBinding output{uid, device == listed.end() ? "" : device->name, scheduler().wallTime()};
    try {
        duties_->editor.changeProfiles([&](EqualizerState& next) { next.assignPresetToDevice(presetID, output); });
        applyCurve();
    } catch (const EqualizerStateError& error) {
        duties_->settings.setErrorMessage(error.what());
    }
}

void AudioController::forgetOutput(const std::string& uid) {
    duties_->editor.changeProfiles([&](EqualizerState& next) { next.removeDeviceProfile(uid); });
    applyCurve();
}

std::string AudioController::exportPreset(std::string_view id) const {
    const EqualizerPreset* preset = findPreset(state().presets, id);
    // An unknown id and a preset that was not saved fail alike, with the same error.
    if (!preset || !preset->isSaved())
        throw EqualizerStateError::presetNotEditable(id);
    return EqualizerPresetCodec::exportData(*preset);
}

void AudioController::commitState(const EqualizerState& state, const std::string& selectedID, bool appliesCurve) {
    duties_->editor.commit(state, selectedID);
    if (appliesCurve)
        applyCurve();
    else
        duties_->publishCurve();
}

std::string AudioController::savePreset(std::string_view name) {
    EqualizerState next = state();
    std::string id = next.saveActiveAsPreset(name, newPresetID(), selectedPresetID(), duties_->editor.boundOutput());
    commitState(next, id, true);
    return id;
}

void AudioController::renamePreset(std::string_view id, std::string_view name) {
    EqualizerState next = state();
    next.renamePreset(id, name);
    commitState(next, selectedPresetID(), false);
}

std::string AudioController::duplicatePreset(std::string_view id) {
    EqualizerState next = state();
    std::string copyID = next.duplicatePreset(id, newPresetID());
    commitState(next, selectedPresetID(), false);
    return copyID;
}

void AudioController::deletePreset(std::string_view id) {
    EqualizerState next = state();
    next.deletePreset(id);
    // Judged in the edited copy. If "a" is deleted while "b" is selected, "b" survives, stays
    // selected, and the curve is only published. If "b" itself is deleted, the selection falls to
    // the preset that the copy now gives for the current output, and that curve is applied.
    const bool survives = findPreset(next.presets, selectedPresetID()) != nullptr;
    const std::string fallbackID = next.presetIDForDevice(duties_->editor.output().deviceUID);
    commitState(next, survives ? selectedPresetID() : fallbackID, !survives);
}

std::string AudioController::importParametricText(std::string_view bytes, std::string_view fileName) {
    EqualizerState next = state();
    std::string id = next.importParametricText(bytes, fileName, newPresetID());
    commitState(next, selectedPresetID(), false);
    return id;
}

void AudioController::playCatalogPreset(const AutoEqCatalogProfile& profile) {
    if (deviceUID().empty())
        throw AudioControllerError::outputDeviceUnavailable("no output is in use.");
    EqualizerState next = state();
    const std::string id = next.installAutoEqProfile(profile, duties_->editor.output());
    duties_->editor.commit(next, id);
    // The hold ends between the commit and `applyCurve`, which `commitState` has no place for;
    // applied earlier, the curve would still meet the hold.
    duties_->auditions.endHold();
    applyCurve();
}

}  // namespace lq
