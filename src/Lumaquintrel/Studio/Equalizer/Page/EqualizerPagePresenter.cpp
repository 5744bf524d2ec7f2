/*
 * Works out the equalizer page's texts and switches from the selected preset, and carries out the
 * page's commands on the sound curve. The getters read the curve afresh on every call and keep no
 * copy, so they agree with one another only as long as they test the same conditions in the same
 * order. Creating, reverting and resetting run inside commitThenAct and also drop the band
 * selection. A failed creation is reported through actions_, while a failed revert or conversion
 * is kept in errorMessage_ and announced with changed.
 */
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

// The trailing space matters, because conversionMessage appends the next sentence directly.
constexpr std::string_view conversionBasis = "Each fader becomes an editable filter with its own frequency, width and "
                                             "gain. The sound stays exactly the same until you edit one. ";

}  // namespace

void EqualizerPagePresenter::appear() {
    follow(audio().curveChanged, audio().statusChanged);
}

bool EqualizerPagePresenter::isEditedInPlace() const {
    return SavedPresetEdit::isEdited(soundCurve().savedPresetSnapshot(), soundCurve().selectedPresetID(),
                                     soundCurve().presets());
}

bool EqualizerPagePresenter::isDraftShown() const {
    return soundCurve().selectedPresetID() == BuiltInPresets::draftPresetID;
}

QString EqualizerPagePresenter::title() const {
    return toQt(shownName(soundCurve().presetName(soundCurve().selectedPresetID())));
}

QString EqualizerPagePresenter::markText() const {
    // The in-place edit is tested first and wins over the draft. markHelp keeps the same order, so
    // the mark and its explanation match.
    if (isEditedInPlace())
        return "Edited and saved";
    return isDraftShown() ? "Draft" : "";
}

QString EqualizerPagePresenter::markHelp() const {
    if (isEditedInPlace())
        return "Written to this preset as you edit, so there is nothing to save. Revert puts it back to how it was "
               "when you selected it.";
    return isDraftShown() ? toQt(StudioPresetActionModel::draftCopyExplanation(soundCurve().draftEditedFromName()))
                          : QString{};
}

bool EqualizerPagePresenter::showsRevert() const {
    return isEditedInPlace() || soundCurve().isDraftSelected();
}

QString EqualizerPagePresenter::revertHelp() const {
    // Reverting a draft leads back to the preset it came from, so the text names that source. For
    // any other selection the preset itself is restored.
    if (soundCurve().isDraftSelected())
        return toQt("Throw away these changes and go back to " + shownName(soundCurve().state().draftSourceName()));
    return "Put this preset back to how it was when you selected it";
}

bool EqualizerPagePresenter::canSaveAs() const {
    return soundCurve().hasSelectedPreset() && soundCurve().isSelectedPresetCustom();
}

bool EqualizerPagePresenter::canCreate() const {
    return soundCurve().hasSelectedPreset();
}

bool EqualizerPagePresenter::isGraphic() const {
    return soundCurve().presetMode() == EqualizerPresetMode::graphic;
}

QString EqualizerPagePresenter::conversionTitle() const {
    return toQt("Convert “" + shownName(soundCurve().presetName(soundCurve().selectedPresetID())) + "” to parametric?");
}

QString EqualizerPagePresenter::conversionMessage() const {
    std::string message{conversionBasis};
    const EqualizerPreset* selected = findPreset(soundCurve().presets(), soundCurve().selectedPresetID());
    // With no preset behind the selected ID, only the general explanation is given.
    if (!selected)
        return toQt(message);
    // A selected draft is converted itself, so there is no second preset to name and no earlier
    // draft to warn about.
    if (selected->id == BuiltInPresets::draftPresetID)
        return toQt(message + "Only this edited copy converts. Every other preset is untouched, and ⌘Z straight "
                              "afterwards undoes it. Once you edit a filter, it cannot go back to faders.");
    const std::string name = shownName(selected->name);
    // The sentence is left open here, without a full stop. One of the two returns below finishes
    // it, either with ". No other preset is affected." or with " and replaces …".
    message += "“" + name + "” itself is untouched. The parametric version continues as “" +
               SavedPresetEdit::editedName(name) + "”";
    // The parametric version takes the draft's place, so a draft that already exists is lost and
    // has to be mentioned.
    if (!findPreset(soundCurve().presets(), BuiltInPresets::draftPresetID))
        return toQt(message + ". No other preset is affected.");
    const EqualizerPreset* source = soundCurve().state().draftSourcePreset();
    // A draft from a source shown as “Warm” gives "your Warm edits". Without a source preset the
    // wording stays general.
    const std::string replaced = source ? "your " + shownName(source->name) + " edits" : "your earlier edits";
    return toQt(message + " and replaces " + replaced + "; ⌘Z straight afterwards brings them back.");
}

void EqualizerPagePresenter::createPreset() {
    commitThenAct([this] {
        // Runs before saving, so the band selection is gone even if saving throws.
        deselect();
        try {
            Q_EMIT created(toQt(soundCurve().savePreset(soundCurve().state().nextNewPresetName())));
        } catch (const std::exception& failure) {
            if (actions_)
                actions_->showError(toQt(failure.what()));
        }
    });
}

void EqualizerPagePresenter::revert() {
    commitThenAct([this] {
        try {
            soundCurve().revertSelectedPreset();
            // Reached only once the revert has succeeded; if it throws, the selected band stays.
            navigation().setSelectedBand(std::nullopt);
        } catch (const std::exception& failure) {
            fail(failure);
        }
    });
}

void EqualizerPagePresenter::resetCurve() {
    commitThenAct([this] {
        // Resetting selects the flat preset and leaves the bands of the previous one alone.
        soundCurve().selectPreset(BuiltInPresets::flatPresetID);
        navigation().setSelectedBand(std::nullopt);
    });
}

void EqualizerPagePresenter::convertToParametric() {
    try {
        soundCurve().convertToParametric();
    } catch (const std::exception& failure) {
        fail(failure);
    }
}

void EqualizerPagePresenter::fail(const std::exception& failure) {
    // Stored before the signal, so that whoever reads the message on changed finds the new one.
    errorMessage_ = failure.what();
    Q_EMIT changed();
}

void EqualizerPagePresenter::clearError() {
    errorMessage_.reset();
    Q_EMIT changed();
}

void EqualizerPagePresenter::deselect() {
    navigation().setSelectedBand(std::nullopt);
    // Focus is taken away only from text being edited; otherwise it stays where it is.
    if (context().window.isEditingText())
        context().window.clearFirstResponder();
}

void EqualizerPagePresenter::showPresets() {
    navigation().requestPage(StudioPage::presets);
}

void EqualizerPagePresenter::showSpectrumAsChosen() {
    // Sets the spectrum's visibility back to the enabled setting, which itself is only read here.
    soundMeters().setSpectrumVisible(soundMeters().isSpectrumEnabled());
}

}  // namespace lq
