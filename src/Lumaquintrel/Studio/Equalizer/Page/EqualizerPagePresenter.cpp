#include "Lumaquintrel/Studio/Equalizer/Page/EqualizerPagePresenter.h"

#include "AppState/Equalizer/BuiltInPresets.h"
#include "AppState/Equalizer/Editing/SavedPresetEdit.h"
#include "AppState/Rules/ShownName.h"
#include "Lumaquintrel/Audio/AudioController.h"
#include "Lumaquintrel/Studio/Shell/Navigation/StudioNavigationModel.h"
#include "Lumaquintrel/Studio/Shell/Presenting/StudioContext.h"
#include "Lumaquintrel/Studio/Shell/Window/StudioNativeWindow.h"

namespace lq {
namespace {

constexpr std::string_view conversionBasis = "Each fader becomes an editable filter with its own frequency, width and "
                                             "gain. The sound stays exactly the same until you edit one. ";

}  // namespace

void EqualizerPagePresenter::appear() {
    follow(audio().curveChanged, audio().statusChanged);
}

bool EqualizerPagePresenter::isEditedInPlace() const {
    return SavedPresetEdit::isEdited(audio().curve().savedPresetSnapshot(), audio().curve().selectedPresetID(),
                                     audio().curve().presets());
}

bool EqualizerPagePresenter::isDraftShown() const {
    return audio().curve().selectedPresetID() == BuiltInPresets::draftPresetID;
}

QString EqualizerPagePresenter::title() const {
    return toQt(shownName(audio().curve().presetName(audio().curve().selectedPresetID())));
}

QString EqualizerPagePresenter::markText() const {
    if (isEditedInPlace())
        return "Edited and saved";
    return isDraftShown() ? "Draft" : "";
}

QString EqualizerPagePresenter::markHelp() const {
    if (isEditedInPlace())
        return "Written to this preset as you edit, so there is nothing to save. Revert puts it back to how it was "
               "when you selected it.";
    return isDraftShown() ? toQt(StudioPresetActionModel::draftCopyExplanation(audio().curve().draftEditedFromName()))
                          : QString{};
}

bool EqualizerPagePresenter::showsRevert() const {
    return isEditedInPlace() || audio().curve().isDraftSelected();
}

QString EqualizerPagePresenter::revertHelp() const {
    if (audio().curve().isDraftSelected())
        return toQt("Throw away these changes and go back to " + shownName(audio().curve().state().draftSourceName()));
    return "Put this preset back to how it was when you selected it";
}

bool EqualizerPagePresenter::canSaveAs() const {
    return audio().curve().hasSelectedPreset() && audio().curve().isSelectedPresetCustom();
}

bool EqualizerPagePresenter::canCreate() const {
    return audio().curve().hasSelectedPreset();
}

bool EqualizerPagePresenter::isGraphic() const {
    return audio().curve().presetMode() == EqualizerPresetMode::graphic;
}

QString EqualizerPagePresenter::conversionTitle() const {
    return toQt("Convert “" + shownName(audio().curve().presetName(audio().curve().selectedPresetID())) +
                "” to parametric?");
}

QString EqualizerPagePresenter::conversionMessage() const {
    std::string message{conversionBasis};
    const EqualizerPreset* selected = findPreset(audio().curve().presets(), audio().curve().selectedPresetID());
    if (!selected)
        return toQt(message);
    if (selected->id == BuiltInPresets::draftPresetID)
        return toQt(message + "Only this edited copy converts. Every other preset is untouched, and ⌘Z straight "
                              "afterwards undoes it. Once you edit a filter, it cannot go back to faders.");
    const std::string name = shownName(selected->name);
    message += "“" + name + "” itself is untouched. The parametric version continues as “" +
               SavedPresetEdit::editedName(name) + "”";
    if (!findPreset(audio().curve().presets(), BuiltInPresets::draftPresetID))
        return toQt(message + ". No other preset is affected.");
    const EqualizerPreset* source = audio().curve().state().draftSourcePreset();
    const std::string replaced = source ? "your " + shownName(source->name) + " edits" : "your earlier edits";
    return toQt(message + " and replaces " + replaced + "; ⌘Z straight afterwards brings them back.");
}

void EqualizerPagePresenter::createPreset() {
    commitThenAct([this] {
        deselect();
        try {
            Q_EMIT created(toQt(audio().curve().savePreset(audio().curve().state().nextNewPresetName())));
        } catch (const std::exception& failure) {
            if (actions_)
                actions_->showError(toQt(failure.what()));
        }
    });
}

void EqualizerPagePresenter::revert() {
    commitThenAct([this] {
        try {
            audio().curve().revertSelectedPreset();
            navigation().setSelectedBand(std::nullopt);
        } catch (const std::exception& failure) {
            fail(failure);
        }
    });
}

void EqualizerPagePresenter::resetCurve() {
    commitThenAct([this] {
        audio().curve().selectPreset(BuiltInPresets::flatPresetID);
        navigation().setSelectedBand(std::nullopt);
    });
}

void EqualizerPagePresenter::convertToParametric() {
    try {
        audio().curve().convertToParametric();
    } catch (const std::exception& failure) {
        fail(failure);
    }
}

void EqualizerPagePresenter::fail(const std::exception& failure) {
    errorMessage_ = failure.what();
    Q_EMIT changed();
}

void EqualizerPagePresenter::clearError() {
    errorMessage_.reset();
    Q_EMIT changed();
}

void EqualizerPagePresenter::deselect() {
    navigation().setSelectedBand(std::nullopt);
    if (context().window.isEditingText())
        context().window.clearFirstResponder();
}

void EqualizerPagePresenter::showPresets() {
    navigation().requestPage(StudioPage::presets);
}

void EqualizerPagePresenter::showSpectrumAsChosen() {
    audio().meters().setSpectrumVisible(audio().meters().isSpectrumEnabled());
}

}  // namespace lq
