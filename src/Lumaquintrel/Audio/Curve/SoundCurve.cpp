/*
 * Turns requests into changes made by the editor, the selection or the settings, and then into
 * sound and a signal. Edits of the curve go through the editor as steps that can be undone and are
 * saved by a timer, while saving, renaming or deleting a preset changes a copy of the state and
 * commits it to the file at once. Afterwards applyCurve updates the processor and publishes,
 * whereas publishCurve alone leaves the processor as it is. Auditions live in a record shared by
 * reference, and holding a preset and bypassing exclude each other there.
 */
#include "Lumaquintrel/Audio/Curve/SoundCurve.h"

#include "AppState/Equalizer/Display/ResponseMemo.h"
#include "AppState/Equalizer/EqualizerStateError.h"
#include "AppState/Equalizer/Files/EqualizerPresetCodec.h"
#include "Lumaquintrel/Audio/AudioControllerError.h"
#include "Lumaquintrel/Audio/Curve/Auditions.h"
#include "Lumaquintrel/Audio/Curve/CurveEditor.h"
#include "Lumaquintrel/Audio/Curve/EqualizerProcessor.h"
#include "Lumaquintrel/Audio/Devices/SoundDevices.h"
#include "Platform/Text/Folding.h"
#include "Platform/Text/Uuid.h"

#include <algorithm>

namespace lq {

namespace {

std::string newPresetID() {
    return lowercased(makeUuid());
}

}  // namespace

SoundCurve::SoundCurve(Scheduler& scheduler, SettingsKeeper& settings, CurveSelection& selection, CurveEditor& editor,
                       Auditions& auditions, EqualizerProcessor& processor, const SoundDevices& devices,
                       AudioControllerSignals& signals, StatusHooks status)
    : scheduler_(scheduler), settings_(settings), selection_(selection), editor_(editor), auditions_(auditions),
      processor_(processor), devices_(devices), signals_(signals), status_(std::move(status)) {}

void SoundCurve::editAndApply(CurveEditKind kind, const Edit& edit) {
    // Comes first because it may throw; a held preset is then still held and nothing is published.
    // The hold has to end before the curve is applied, so that the edit is what gets applied.
    editor_.editAsStep(kind, edit);
    auditions_.endHold();
    applyCurve();
}

void SoundCurve::editOrReport(CurveEditKind kind, const Edit& edit) {
    try {
        // Only a refusal by the state becomes the notice; other exceptions pass through to the
        // caller.
        editAndApply(kind, edit);
    } catch (const EqualizerStateError& error) {
        settings_.setErrorMessage(error.what());
    }
}

const EqualizerState& SoundCurve::state() const {
    return settings_.state();
}

const EqualizerPreset& SoundCurve::selectedPreset() const {
    return selection_.selected();
}

float SoundCurve::effectivePreampDB() const {
    return selection_.effectivePreampDB();
}

PresetCurve SoundCurve::currentCurve() const {
    // A graphic preset's curve comes from its gains alone, but the response of bands also depends
    // on the device's sample rate, so it can change without an edit.
    if (presetMode() == EqualizerPresetMode::graphic)
        return PresetCurve::fromBandGains(bandGains());
    return ResponseMemo::response(bands(), devices_.sampleRate());
}

const std::optional<EqualizerPreset>& SoundCurve::savedPresetSnapshot() const {
    return selection_.savedPresetSnapshot();
}

std::optional<std::string> SoundCurve::draftEditedFromName() const {
    const EqualizerPreset* source = state().draftSourcePreset();
    return source ? std::optional(source->name) : std::nullopt;
}

std::optional<DraftReplacedNotice> SoundCurve::draftReplacedNotice() const {
    return editor_.draftReplacedNotice();
}

void SoundCurve::setBandGain(int index, float gainDB) {
    // With 10 bands, 0 to 9 pass, and -1 or 10 is ignored without a notice.
    if (index < 0 || index >= std::ssize(bands()))
        return;
    editOrReport(CurveEditKind::band(index), [&](EqualizerState& next) { next.setActiveBandGain(index, gainDB); });
}

void SoundCurve::setPreamp(float gainDB) {
    editOrReport(CurveEditKind::preamp(), [&](EqualizerState& next) { next.setActivePreamp(gainDB); });
}

void SoundCurve::setAutoGain(bool isOn) {
    editOrReport(CurveEditKind::discrete(), [&](EqualizerState& next) { next.setActiveAutoGain(isOn); });
}

void SoundCurve::convertToParametric() {
    // A preset that is already parametric adds no step to the undo history.
    if (presetMode() != EqualizerPresetMode::parametric)
        editAndApply(CurveEditKind::discrete(), &EqualizerState::convertActivePresetToParametric);
}

void SoundCurve::selectPreset(const std::string& id) {
    try {
        editor_.selectPreset(id);
    } catch (const EqualizerStateError& error) {
        settings_.setErrorMessage(error.what());
        // A refused selection leaves the hold and the curve as they were.
        return;
    }
    auditions_.endHold();
    applyCurve();
}

void SoundCurve::returnToGraphic() {
    if (presetMode() == EqualizerPresetMode::parametric)
        selectPreset(editor_.graphicPresetToReturnTo());
}

void SoundCurve::revertSelectedPreset() {
    editor_.revertSelectedPreset();
    applyCurve();
}

void SoundCurve::setEnabled(bool isOn) {
    // Switching off ends a held preset, while switching on leaves the auditions alone. Neither
    // goes through the editor, so the switch is not a step in the undo history.
    if (!isOn)
        auditions_.endHold();
    settings_.installEnabled(isOn);
    scheduleStateSave();
    applyCurve();
}

std::optional<DraftReplacement> SoundCurve::editCurve(const std::function<void(EqualizerState&)>& edit) {
    std::optional<DraftReplacement> replacement = editor_.edit(edit);
    // Applies the curve only if a preset was being held. Otherwise the edit is published here but
    // reaches the processor only with the caller's applyCurve.
    endPresetHold();
    publishCurve();
    return replacement;
}

void SoundCurve::scheduleStateSave() {
    settings_.scheduleSave();
}

CurveUndoStack& SoundCurve::curveUndo() {
    return editor_.undoStack();
}

CurveSnapshot SoundCurve::curveSnapshot() const {
    return editor_.snapshot();
}

void SoundCurve::restoreCurveSnapshot(const CurveSnapshot& snapshot) {
    editor_.restore(snapshot);
    applyCurve();
}

void SoundCurve::undoCurveEdit() {
    if (const auto earlier = curveUndo().undo(curveSnapshot()))
        restoreCurveSnapshot(*earlier);
}

void SoundCurve::redoCurveEdit() {
    if (const auto later = curveUndo().redo(curveSnapshot()))
        restoreCurveSnapshot(*later);
}

void SoundCurve::applyCurve() {
    // Applying can set or clear the processor's failure message, so the notice is refreshed
    // afterwards.
    processor_.applyCurve();
    publishCurve();
}

void SoundCurve::publishCurve() {
    status_.refreshNotice();
    signals_.curveChanged();
}

void SoundCurve::followOutput() {
    // Without a path, what is shown and edited is the preset that the default output will get.
    OutputDevicePicker::Device output{devices_.deviceUID(), devices_.deviceName()};
    // The empty-uid test also ends the search: once a listed device is taken, later ones are
    // passed over. Without a match the uid stays empty and is handed to the editor like that.
    const DeviceRoleState& outputs = devices_.deviceRole(SystemDeviceRole::output);
    for (const OutputDevicePicker::Device& listed : outputs.devices) {
        if (output.uid.empty() && listed.uid == outputs.defaultUID)
            output = listed;
    }
    if (editor_.followOutput(output.uid, output.name))
        applyCurve();
}

void SoundCurve::markProfileSeen() {
    if (editor_.markProfileSeen())
        signals_.curveChanged();
}

const std::vector<EqualizerPreset>& SoundCurve::presets() const {
    return selection_.presets();
}

std::uint64_t SoundCurve::presetsRevision() const {
    return selection_.presetsRevision();
}

std::string SoundCurve::presetName(std::string_view id) const {
    const EqualizerPreset* preset = findPreset(state().presets, id);
    return preset ? preset->name : "Missing preset";
}

void SoundCurve::movePresets(const std::string& id, int destinationIndex) {
    // While saving is suspended the new order holds for this run only and is not stored.
    if (selection_.move(id, destinationIndex, !settings_.isSuspended()))
        signals_.curveChanged();
}

void SoundCurve::setPresetForOutput(const std::string& presetID, const std::string& uid) {
    // For the output in use this is an ordinary selection, which can be undone. For another output
    // only its profile changes, and that ends the undo history.
    if (uid == editor_.output().deviceUID) {
        selectPreset(presetID);
        return;
    }
    const auto& listed = devices_.deviceRole(SystemDeviceRole::output).devices;
    const auto device = std::ranges::find(listed, uid, &OutputDevicePicker::Device::uid);
    // An output that is not listed at the moment is still accepted, with an empty name.
    const OutputBinding output{uid, device == listed.end() ? "" : device->name, scheduler_.wallTime()};
    try {
        editor_.changeProfiles([&](EqualizerState& next) { next.assignPresetToDevice(presetID, output); });
        applyCurve();
    } catch (const EqualizerStateError& error) {
        settings_.setErrorMessage(error.what());
    }
}

void SoundCurve::forgetOutput(const std::string& uid) {
    editor_.changeProfiles([&](EqualizerState& next) { next.removeDeviceProfile(uid); });
    applyCurve();
}

std::string SoundCurve::exportPreset(std::string_view id) const {
    const EqualizerPreset* preset = findPreset(state().presets, id);
    // An unknown id and a preset that is not a saved one are refused with the same error.
    if (!preset || !preset->isSaved())
        throw EqualizerStateError::presetNotEditable(id);
    return EqualizerPresetCodec::exportData(*preset);
}

void SoundCurve::commitState(const EqualizerState& state, const std::string& selectedID, bool appliesCurve) {
    // selectedID may refer to the selection that this call replaces. The editor takes it by value,
    // and it must not be read here afterwards.
    editor_.commit(state, selectedID);
    if (appliesCurve)
        applyCurve();
    else
        publishCurve();
}

std::string SoundCurve::savePreset(std::string_view name) {
    // Works on a copy, so a refused name or a failed write leaves the live state as it was.
    EqualizerState next = state();
    std::string id = next.saveActiveAsPreset(name, newPresetID(), selectedPresetID(), editor_.boundOutput());
    commitState(next, id, true);
    return id;
}

void SoundCurve::renamePreset(std::string_view id, std::string_view name) {
    EqualizerState next = state();
    next.renamePreset(id, name);
    commitState(next, selectedPresetID(), false);
}

std::string SoundCurve::duplicatePreset(std::string_view id) {
    EqualizerState next = state();
    std::string copyID = next.duplicatePreset(id, newPresetID());
    commitState(next, selectedPresetID(), false);
    return copyID;
}

void SoundCurve::deletePreset(std::string_view id) {
    EqualizerState next = state();
    next.deletePreset(id);
    // Looked up in the copy after the deletion. Deleting another preset keeps the selection and
    // only publishes; deleting the selected one falls back to the preset of the last output in
    // use, which then has to be applied.
    const bool survives = findPreset(next.presets, selectedPresetID()) != nullptr;
    const std::string fallbackID = next.presetIDForDevice(editor_.output().deviceUID);
    commitState(next, survives ? selectedPresetID() : fallbackID, !survives);
}

std::string SoundCurve::importParametricText(std::string_view bytes, std::string_view fileName) {
    EqualizerState next = state();
    std::string id = next.importParametricText(bytes, fileName, newPresetID());
    commitState(next, selectedPresetID(), false);
    return id;
}

void SoundCurve::playCatalogPreset(const AutoEqCatalogProfile& profile) {
    // The editor goes on answering with the last output after its path has gone, so the devices
    // are asked whether one is in use now.
    if (devices_.deviceUID().empty())
        throw AudioControllerError::outputDeviceUnavailable("no output is in use.");
    EqualizerState next = state();
    const std::string id = next.installAutoEqProfile(profile, editor_.output());
    // Commits directly instead of through commitState, so that the hold ends between the commit
    // and the one applyCurve.
    editor_.commit(next, id);
    auditions_.endHold();
    applyCurve();
}

bool SoundCurve::canCompare() const {
    return isEnabled() && !status_.isEqualizerPaused();
}

bool SoundCurve::isAuditioningBypass() const {
    return auditions_.isBypassing;
}

void SoundCurve::beginBypassAudition() {
    if (isAuditioningBypass())
        return;
    // Replaces the whole record, which also drops a preset that was being held.
    auditions_ = {.isBypassing = true};
    applyCurve();
    signals_.onFeatureUsed(UsageFeature::compare);
}

void SoundCurve::endBypassAudition() {
    // Clears the flag before applying, and a second call finds it false and does nothing.
    if (std::exchange(auditions_.isBypassing, false))
        applyCurve();
}

void SoundCurve::toggleBypassAudition() {
    // Ending is possible even when comparing is not, for instance after the equalizer was switched
    // off; only beginning asks canCompare.
    if (isAuditioningBypass())
        endBypassAudition();
    else if (canCompare())
        beginBypassAudition();
}

void SoundCurve::toggleBypassAuditionFromKey(bool isAutoRepeat) {
    // Press and release each toggle once, so holding the key bypasses and letting go returns.
    // Repeats in between would flip the sound back and forth.
    if (!isAutoRepeat)
        toggleBypassAudition();
}

HoldToHear SoundCurve::hold() const {
    // Built anew from the shared record on each call, so it cannot disagree with heldPreset.
    return {heldPreset() ? std::optional(heldPreset()->id) : std::nullopt};
}

const std::optional<EqualizerPreset>& SoundCurve::heldPreset() const {
    return auditions_.heldPreset;
}

const std::optional<std::string>& SoundCurve::heldPresetTitle() const {
    return auditions_.heldPresetTitle;
}

void SoundCurve::holdPreset(const EqualizerPreset& preset, const std::string& title) {
    // The last argument is false while the equalizer is off, paused or bypassed. A refusal also
    // ends a hold that is already running, instead of leaving the earlier preset held.
    if (!hold().begin(preset.id, selectedPresetID(), canCompare() && !isAuditioningBypass())) {
        endPresetHold();
        return;
    }
    auditions_ = {.heldPreset = preset, .heldPresetTitle = title};
    applyCurve();
    signals_.onFeatureUsed(UsageFeature::holdToHear);
}

void SoundCurve::endPresetHold() {
    // Applies only if a hold really ended, so extra calls cost no update or signal.
    if (auditions_.endHold())
        applyCurve();
}

}  // namespace lq
