/*
 * Turns the state of system audio access and the chosen page into what the root view shows. A page
 * is chosen through `select`, by its index or by a request taken from the navigation model, and a
 * real change goes on to `pageChanged`, which tells the model and ends what belongs to the
 * equalizer page. `selectedPage_` keeps the user's choice even while that page is locked; only
 * `pageFile` puts the permission page in its place.
 */
#include "Lumaquintrel/Studio/Shell/Root/RootPresenter.h"

#include "Lumaquintrel/Audio/AudioController.h"
#include "Lumaquintrel/Studio/Shell/Navigation/StudioNavigationModel.h"
#include "Lumaquintrel/Studio/Shell/Presenting/StudioContext.h"
#include "Lumaquintrel/Studio/Shell/Window/StudioNativeWindow.h"

namespace lq {

void RootPresenter::appear() {
    selectedPage_ = navigation().takeRequestedPage().value_or(StudioPage::equalizer);
    navigation().setCurrentPage(selectedPage_);
    // Read before the observers are set up, so that the first status change is compared with the
    // switch as it is now, not with the initial false.
    wasEnabled_ = soundCurve().isEnabled();

    follow(audio().statusChanged, context().window.resized);
    observe(audio().statusChanged, [this] { followPowerSwitch(); });
    observe(navigation().pageRequested, [this] { takeRequestedPage(); });
}

QStringList RootPresenter::pageTitles() {
    QStringList titles;
    for (const StudioPage page : allCases<StudioPage>())
        titles.append(toQt(rawValue(page)));
    return titles;
}

QList<bool> RootPresenter::lockedPages() const {
    QList<bool> locks;
    for (const StudioPage page : allCases<StudioPage>())
        locks.append(isLocked(page));
    return locks;
}

QStringList RootPresenter::tabHelps() const {
    QStringList helps;
    for (const StudioPage page : allCases<StudioPage>())
        helps.append(tabHelp(isLocked(page)));
    return helps;
}

QString RootPresenter::tabHelp(bool isLocked) {
    return isLocked ? toQt("Available once system audio access is on") : QString{};
}

QString RootPresenter::pageFile() const {
    return QStringLiteral("Studio%1Page.qml")
        .arg(toQt(isLocked(selectedPage_) ? "Permission" : rawValue(selectedPage_)));
}

bool RootPresenter::allowsNotice() const {
    return !isLocked(selectedPage_);
}

bool RootPresenter::showsChassis() const {
    return !soundStatus().needsSystemAudioAccess();
}

bool RootPresenter::isScaled() const {
    return context().window.shortFit().has_value();
}

void RootPresenter::select(int page) {
    // `page` counts in the order of `allCases`, the same order that the titles, locks and helps
    // are built in.
    const StudioPage wanted = allCases<StudioPage>().at(static_cast<std::size_t>(page));
    if (std::exchange(selectedPage_, wanted) != wanted)
        pageChanged();
}

bool RootPresenter::isLocked(StudioPage page) const {
    // Settings stays open without system audio access; every other page waits for it.
    return page != StudioPage::settings && soundStatus().needsSystemAudioAccess();
}

void RootPresenter::takeRequestedPage() {
    // A window that has closed and is about to go leaves the request to the next one.
    if (!context().window.isVisible())
        return;
    if (const auto page = navigation().takeRequestedPage())
        select(static_cast<int>(*page));
}

void RootPresenter::pageChanged() {
    navigation().setCurrentPage(selectedPage_);
    if (selectedPage_ != StudioPage::equalizer) {
        soundCurve().endBypassAudition();
        soundMeters().setSpectrumVisible(false);
        navigation().setSelectedBand(std::nullopt);
    }
    Q_EMIT changed();
}

void RootPresenter::followPowerSwitch() {
    // Only the step from on to off ends the audition: the exchange stores the new state and gives
    // the old one, so off to on, or no change, does nothing.
    if (std::exchange(wasEnabled_, soundCurve().isEnabled()) && !soundCurve().isEnabled())
        soundCurve().endBypassAudition();
}

}  // namespace lq
