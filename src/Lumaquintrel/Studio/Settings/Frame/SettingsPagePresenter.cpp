/*
 * Holds the state of the Settings page and owns the presenters of four of its sections. `appear`
 * builds those presenters and starts a timer that rearms itself to refresh the sound's health; the
 * destructor stops it. Rail input goes through `select`, which `step` also uses, and changes are
 * announced by the one `changed` signal. The verdict is not stored but worked out at each read
 * from the status and the curve, which is why `appear` follows both.
 */
#include "Lumaquintrel/Studio/Settings/Frame/SettingsPagePresenter.h"

#include "Lumaquintrel/Audio/AudioController.h"
#include "Lumaquintrel/Studio/Settings/Frame/RailVerdict.h"
#include "Lumaquintrel/Studio/Shell/Navigation/StudioNavigationModel.h"
#include "Platform/Runtime/Scheduler.h"

namespace lq {

namespace {

std::optional<SettingsSection> sectionAt(int index) {
    const auto sections = allCases<SettingsSection>();
    // `std::ssize` is signed, so the comparison with `index` stays signed. An index equal to the
    // count is already out of range.
    if (index < 0 || index >= std::ssize(sections))
        return std::nullopt;
    return sections.at(static_cast<std::size_t>(index));
}

}  // namespace

SettingsPagePresenter::~SettingsPagePresenter() {
    // The timer's callback holds a bare `this`, so it must not outlive the page.
    nextHealth_.cancel();
    soundStatus().resetSoundHealth();
    navigation().endShortcutRecording();
}

void SettingsPagePresenter::appear() {
    follow(audio().statusChanged, audio().curveChanged);
    const SettingsSectionServices given{audio(), scheduler(), services().usage, services().updates};
    // Until here the section pointers are null. Their properties are CONSTANT, so no signal tells
    // a binding that they have been filled.
    sound_ = std::make_unique<SoundSectionPresenter>(given);
    updates_ = std::make_unique<UpdatesSectionPresenter>(given);
    privacy_ = std::make_unique<PrivacySectionPresenter>(given);
    support_ = std::make_unique<SupportSectionPresenter>(given);
    if (soundMeters().isStudioVisible())
        soundStatus().refreshSoundHealth();
    refreshHealthLater();
}

void SettingsPagePresenter::refreshHealthLater() {
    nextHealth_ = scheduler().after(healthInterval, [this] {
        if (soundMeters().isStudioVisible())
            soundStatus().refreshSoundHealth();
        // Rearms even while the Studio is hidden; otherwise the refreshing would stop for good the
        // first time it was out of sight.
        refreshHealthLater();
    });
}

QString SettingsPagePresenter::sectionKey() const {
    return toQt(rawValue(selection_));
}

QString SettingsPagePresenter::title() const {
    return toQt(heading(selection_));
}

QStringList SettingsPagePresenter::railTitles() {
    QStringList titles;
    for (const SettingsSection section : allCases<SettingsSection>())
        titles.append(toQt(lq::title(section)));
    return titles;
}

QString SettingsPagePresenter::verdictText() const {
    return railVerdict(soundStatus(), soundCurve()).text;
}

QColor SettingsPagePresenter::verdictColor() const {
    return railVerdict(soundStatus(), soundCurve()).color;
}

void SettingsPagePresenter::setUninstallHovered(bool isHovered) {
    if (isHovered == isUninstallHovered_)
        return;
    isUninstallHovered_ = isHovered;
    // The About section listens to this signal to update its Uninstall warning.
    Q_EMIT changed();
}

void SettingsPagePresenter::select(int section, bool fromPointer) {
    const auto chosen = sectionAt(section);
    if (!chosen)
        return;
    // Set even when the row is already selected, since a click on it still moves the keyboard to
    // the rail and hides the outline.
    railFocusCameFromPointer_ = fromPointer;
    isRailFocused_ = true;
    if (*chosen != selection_) {
        selection_ = *chosen;
        navigation().endShortcutRecording();
    }
    Q_EMIT changed();
}

void SettingsPagePresenter::step(int steps) {
    // The section's number is used as a position in `allCases`, so the enumerators must count from
    // 0 in the order of that list.
    select(static_cast<int>(offsetBy(steps, selection_)), false);
}

void SettingsPagePresenter::hover(int section, bool isInside) {
    const auto row = sectionAt(section);
    // Leaving counts only for the row now hovered. If the pointer goes from row 1 to row 2 and the
    // entry to 2 is reported first, the late exit from 1 is ignored and 2 stays hovered.
    if (isInside)
        hovered_ = row;
    else if (hovered_ == row)
        hovered_.reset();
    else
        return;
    Q_EMIT changed();
}

void SettingsPagePresenter::setRailFocused(bool isFocused) {
    // The keyboard that a menu borrows comes back the way it went: how it first came to the rail still holds.
    if (isFocused == isRailFocused_)
        return;
    isRailFocused_ = isFocused;
    Q_EMIT changed();
}

void SettingsPagePresenter::railReachedByKeyboard() {
    // Only the origin changes here; the outline also needs `isRailFocused_`, which the view sets
    // through `setRailFocused`.
    railFocusCameFromPointer_ = false;
    Q_EMIT changed();
}

void SettingsPagePresenter::showLicense() {
    showsLicense_ = true;
    Q_EMIT changed();
}

void SettingsPagePresenter::licenseDone() {
    (void)audio().preview().intercepts({RecordedPreviewAction::Kind::licenseDone});
    // The sheet closes whether or not the preview took the action, as the result above is dropped.
    showsLicense_ = false;
    Q_EMIT changed();
}

}  // namespace lq
