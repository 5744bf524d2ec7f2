#include "Lumaquintrel/Studio/Shell/Sheets/PresetSheetPresenter.h"

#include "AppState/Rules/ShownName.h"
#include "Lumaquintrel/Audio/AudioController.h"
#include "Platform/Text/OutsideName.h"

#include <fmt/format.h>

namespace lq {

void PresetSheetPresenter::appear() {
    follow(audio().curveChanged);
}

QVariant PresetSheetPresenter::curve() const {
    return QVariant::fromValue(soundCurve().currentCurve());
}

QString PresetSheetPresenter::curveSummary() const {
    std::string summary = soundCurve().presetMode() == EqualizerPresetMode::parametric
                              ? fmt::format("Parametric · {} filters", soundCurve().bands().size())
                              : "Graphic · 10 bands";
    if (const auto source = soundCurve().draftEditedFromName(); source && soundCurve().isDraftSelected())
        summary += " · from " + shownName(*source);
    return toQt(summary);
}

QString PresetSheetPresenter::presetName(const QString& id) const {
    // The text to start from is the name as the list shows it, without the fallback of a name that shows nothing.
    return toQt(cleanedName(soundCurve().presetName(id.toStdString())));
}

void PresetSheetPresenter::save(const QString& name) {
    attempt([&] { soundCurve().savePreset(name.toStdString()); });
}

void PresetSheetPresenter::rename(const QString& id, const QString& name) {
    attempt([&] { soundCurve().renamePreset(id.toStdString(), name.toStdString()); });
}

void PresetSheetPresenter::nameEdited(const QString& id, const QString& name) {
    if (errorMessage_.isEmpty())
        return;
    // The error is of the last attempt: it stays only while the typed name still fails for that same reason.
    const std::optional<EqualizerStateError> fault =
        soundCurve().state().presetNameFault(name.toStdString(), id.toStdString());
    if (fault && toQt(fault->what()) == errorMessage_)
        return;
    errorMessage_.clear();
    Q_EMIT changed();
}

void PresetSheetPresenter::attempt(const std::function<void()>& operation) {
    try {
        operation();
    } catch (const std::exception& failure) {
        errorMessage_ = toQt(failure.what());
        Q_EMIT changed();
        return;
    }
    Q_EMIT succeeded();
}

}  // namespace lq
