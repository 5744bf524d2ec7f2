/*
 * Carries out the actions of a preset's menu on the sound curve, with presets named by id.
 * Renaming and deleting first store the id as pending and emit `changed()`, so that a sheet or
 * question can open; a later call ends that state. The delete texts are worked out from the
 * pending id at each read. Exceptions from the sound curve become the one error message, set
 * through `setError`.
 */
#include "Lumaquintrel/Studio/Shell/PresetActions/StudioPresetActionModel.h"

#include "AppState/Equalizer/BuiltInPresets.h"
#include "AppState/Rules/ShownName.h"
#include "Lumaquintrel/Audio/AudioController.h"
#include "Lumaquintrel/Studio/Shell/Presenting/StudioContext.h"
#include "Lumaquintrel/Studio/Shell/PresetActions/PresetExportDocument.h"
#include "Lumaquintrel/Studio/Shell/Window/StudioNativeWindow.h"

namespace lq {
namespace {

// Begins with a comma because it continues "An edited copy" or "An edited copy of" and a name.
constexpr std::string_view copyKeptText = ", kept between launches. Save As… makes it a preset of your own; Revert "
                                          "throws it away.";

}  // namespace

void StudioPresetActionModel::appear() {
    // The texts about a pending deletion come from the curve's presets, so they can go stale when
    // the curve changes.
    follow(audio().curveChanged);
}

QString StudioPresetActionModel::deletingID() const {
    return toQt(deleting_.value_or(""));
}

const EqualizerPreset* StudioPresetActionModel::deleting() const {
    // Looked up afresh at each call, so no pointer into the preset list is kept. It is null when
    // nothing awaits deletion or the preset has gone meanwhile, and the texts are then empty.
    return deleting_ ? findPreset(soundCurve().presets(), *deleting_) : nullptr;
}

QString StudioPresetActionModel::deleteButtonTitle() const {
    const EqualizerPreset* preset = deleting();
    return preset ? toQt("Delete " + shownName(preset->name)) : QString{};
}

QString StudioPresetActionModel::deleteMessage() const {
    const EqualizerPreset* preset = deleting();
    return preset ? toQt(deleteConfirmationMessage(*preset)) : QString{};
}

QString StudioPresetActionModel::infoText(const QString& id) const {
    const EqualizerPreset* preset = findPreset(soundCurve().presets(), id.toStdString());
    if (!preset)
        return {};
    if (preset->id == BuiltInPresets::flatPresetID)
        return "Flat is the reference curve. It can't be changed or removed";
    // The id alone does not make a draft: a built-in preset with the same id gets no line.
    if (!preset->builtIn && preset->id == BuiltInPresets::draftPresetID)
        return "Your edited copy. Use Save As to keep it";
    return {};
}

bool StudioPresetActionModel::canRename(const QString& id) const {
    return isSavedPresetID(id.toStdString());
}

bool StudioPresetActionModel::canDuplicate(const QString& id) const {
    return canDuplicatePresetID(id.toStdString());
}

bool StudioPresetActionModel::canDelete(const QString& id) const {
    return isRemovablePresetID(id.toStdString());
}

void StudioPresetActionModel::rename(const QString& id) {
    // The menu's condition is checked again here; an id that fails it leaves a pending rename as
    // it was and emits nothing.
    if (!canRename(id))
        return;
    renaming_ = id.toStdString();
    Q_EMIT changed();
}

void StudioPresetActionModel::endRenaming() {
    renaming_.clear();
    Q_EMIT changed();
}

void StudioPresetActionModel::duplicate(const QString& id) {
    if (!canDuplicate(id))
        return;
    try {
        soundCurve().duplicatePreset(id.toStdString());
    } catch (const std::exception& failure) {
        setError(failure.what());
    }
}

void StudioPresetActionModel::exportPreset(const QString& id) {
    // Needed only for the suggested file name. An unknown id is not refused here: the export below
    // still runs, and an empty name goes to `exportFileName`.
    const EqualizerPreset* preset = findPreset(soundCurve().presets(), id.toStdString());
    PresetExportDocument document;
    try {
        // The data is made before the dialog opens, so the file holds the preset as it was when
        // the export was asked for, whatever is edited while the dialog is up.
        document.data = soundCurve().exportPreset(id.toStdString());
    } catch (const std::exception& failure) {
        setError(failure.what());
        return;
    }
    // The callback can hold `this` because the exporter, which owns the dialog, is a member of
    // this model. A written file counts as a use of the feature, a failure sets the error, and a
    // cancelled dialog does neither.
    exporter_.ask(context().window, std::move(document), exportFileName(preset ? preset->name : ""),
                  [this](bool isWritten, std::optional<std::string> failure) {
                      if (isWritten)
                          audio().onFeatureUsed(UsageFeature::exportPreset);
                      if (failure)
                          setError(std::move(failure));
                      Q_EMIT changed();
                  });
    Q_EMIT changed();
}

void StudioPresetActionModel::askToDelete(const QString& id) {
    if (!canDelete(id))
        return;
    deleting_ = id.toStdString();
    Q_EMIT changed();
}

void StudioPresetActionModel::confirmDelete() {
    // The pending id is cleared before the deletion, so whatever reads the model during it finds
    // no open question, and a failure does not leave the question standing. A second confirmation
    // finds no id and deletes nothing.
    const auto id = std::exchange(deleting_, std::nullopt);
    if (id) {
        try {
            soundCurve().deletePreset(*id);
        } catch (const std::exception& failure) {
            setError(failure.what());
        }
    }
    Q_EMIT changed();
}

void StudioPresetActionModel::cancelDelete() {
    deleting_.reset();
    Q_EMIT changed();
}

void StudioPresetActionModel::showError(const QString& message) {
    setError(message.toStdString());
}

void StudioPresetActionModel::clearError() {
    setError(std::nullopt);
}

// Holds one message at a time: a new one replaces the last, and `nullopt` clears it, which turns
// `hasError()` false.
void StudioPresetActionModel::setError(std::optional<std::string> message) {
    errorMessage_ = std::move(message);
    Q_EMIT changed();
}

std::string StudioPresetActionModel::draftCopyExplanation(const std::optional<std::string>& sourceName) {
    return (sourceName ? "An edited copy of " + shownName(*sourceName) : std::string{"An edited copy"}) +
           std::string{copyKeptText};
}

std::string StudioPresetActionModel::deleteConfirmationMessage(const EqualizerPreset& preset) {
    std::string message = "Any output assigned to " + shownName(preset.name) + " will use Flat instead.";
    // Only a built-in preset gets this sentence, since the way back it names is for built-ins.
    if (preset.builtIn)
        message += " You can bring the built-in presets back with Restore Built-ins on the Presets page.";
    return message;
}

}  // namespace lq
