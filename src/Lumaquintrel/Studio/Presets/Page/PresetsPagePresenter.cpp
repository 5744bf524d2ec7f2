#include "Lumaquintrel/Studio/Presets/Page/PresetsPagePresenter.h"

#include "AppState/Catalog/AutoEqCatalog.h"
#include "Lumaquintrel/Audio/AudioController.h"
#include "Lumaquintrel/Services/AutoEqCatalogController.h"
#include "Lumaquintrel/Studio/Presets/Hold/PresetHold.h"
#include "Lumaquintrel/Studio/Presets/Page/PresetsPageFacts.h"

namespace lq {

void PresetsPagePresenter::appear() {
    const auto refreshing = [this] { refresh(); };
    observe(audio().curveChanged, refreshing);
    observe(audio().devicesChanged, refreshing);
    observe(audio().statusChanged, refreshing);
    observe(services().autoEqCatalog.changed, refreshing);
    services().autoEqCatalog.loadIfNeeded();
    refresh();
}

const AutoEqCatalog* PresetsPagePresenter::catalog() const {
    return services().autoEqCatalog.catalog().get();
}

void PresetsPagePresenter::refresh() {
    subject_ = PresetsPageFacts::selectedSubject(audio(), selectedID_, {}, catalog());
    Q_EMIT changed();
}

void PresetsPagePresenter::choose(std::optional<std::string> selectedID, std::optional<std::string> rowID) {
    selectedID_ = std::move(selectedID);
    selectedRowID_ = std::move(rowID);
    refresh();
}

void PresetsPagePresenter::play(const AuditionSubject& subject) {
    if (!subject.correction) {
        selectedID_ = subject.preset.id;
        audio().selectPreset(subject.preset.id);
        refresh();
        return;
    }
    if (!PresetsPageFacts::currentOutputName(audio()))
        return;
    try {
        audio().playCatalogPreset(*subject.correction);
    } catch (const std::exception& error) {
        notice_ = StudioPageNotice{.title = "Couldn’t play “" + subject.correction->model + "”",
                                   .detail = error.what(),
                                   .offersImport = false};
        refresh();
        return;
    }
    selectedID_ = subject.preset.id;
    notice_.reset();
    refresh();
}

void PresetsPagePresenter::playSubject() {
    if (subject_)
        play(*subject_);
}

void PresetsPagePresenter::startHold() {
    if (subject_)
        PresetHold::startHold(audio(), *subject_);
}

void PresetsPagePresenter::endHold() {
    PresetHold::endHold(audio());
}

void PresetsPagePresenter::stopSpaceHold() {
    isHoldingSpace_ = false;
    PresetHold::endHold(audio());
}

}  // namespace lq
