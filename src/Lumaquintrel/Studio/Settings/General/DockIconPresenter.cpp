/*
 * Turns the state of the Dock icon controller into the texts and menu rows that the view binds to.
 * Only the rows are kept here; the other getters read the controller at each call. A choice goes
 * to the controller alone, and the view follows once the controller signals a change and `update`
 * runs.
 */
#include "Lumaquintrel/Studio/Settings/General/DockIconPresenter.h"

#include "Lumaquintrel/Services/Icons/DockIconController.h"
#include "Lumaquintrel/Studio/Settings/General/GeneralWords.h"

namespace lq {

void DockIconPresenter::appear() {
    observe(services().dockIcon.changed, [this] { update(); });
    // The rows are empty until this first fill, which does not wait for a change.
    update();
}

void DockIconPresenter::update() {
    std::vector<SettingsChoiceItem> choices;
    for (const DockIconChoice choice : allCases<DockIconChoice>()) {
        const bool hasArtwork = services().dockIcon.artwork().contains(choice);
        // The key is the number of the case, which `choose` gets back and turns into the case
        // again.
        choices.push_back({.key = static_cast<int>(choice),
                           .title = toQt(GeneralWords::dockIconEntry(choice, hasArtwork)),
                           .isSelected = choice == services().dockIcon.selection(),
                           .hasArtwork = hasArtwork});
    }
    choices_.setRows(choices);
    Q_EMIT changed();
}

QString DockIconPresenter::title() {
    return toQt(GeneralWords::dockIconTitle);
}

QString DockIconPresenter::caption() const {
    const auto& error = services().dockIcon.errorMessage();
    return toQt(error ? *error : std::string{GeneralWords::dockIconCaption});
}

bool DockIconPresenter::isCaptionWarning() const {
    return services().dockIcon.errorMessage().has_value();
}

QString DockIconPresenter::selectionTitle() const {
    return toQt(lq::title(services().dockIcon.selection()));
}

int DockIconPresenter::selection() const {
    return static_cast<int>(services().dockIcon.selection());
}

bool DockIconPresenter::hasSelectionArtwork() const {
    return services().dockIcon.artwork().contains(services().dockIcon.selection());
}

void DockIconPresenter::choose(int choice) {
    // A number that belongs to no case, such as -1, leaves the controller untouched.
    if (const auto chosen = caseAt<DockIconChoice>(choice))
        services().dockIcon.choose(*chosen);
}

}  // namespace lq
