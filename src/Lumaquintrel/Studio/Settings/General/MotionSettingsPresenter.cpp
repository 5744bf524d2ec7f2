/*
 * Fills the menus of the menu bar wave and of the animations, and stores what is picked in them.
 * The stored choices and the power saving state come from the sound meters, Reduce Motion from the
 * host. `animationsRow` joins them into the one answer that the caption, the shown level and the
 * menu entries share.
 */
#include "Lumaquintrel/Studio/Settings/General/MotionSettingsPresenter.h"

#include "AppState/Rules/Settings/MenuBarWaveWords.h"
#include "Lumaquintrel/Audio/AudioController.h"
#include "Lumaquintrel/Studio/Settings/General/GeneralWords.h"
#include "Lumaquintrel/Studio/Shell/StudioHost.h"

namespace lq {

void MotionSettingsPresenter::appear() {
    // Either signal rebuilds both menus, since the animations row mixes what the sound meters hold
    // with what the host reports.
    observe(audio().displayChanged, [this] { update(); });
    observe(services().host.accessibilityChanged, [this] { update(); });
    update();
}

void MotionSettingsPresenter::update() {
    std::vector<SettingsChoiceItem> waves;
    for (const MenuBarWaveMode mode : allCases<MenuBarWaveMode>()) {
        waves.push_back({.key = static_cast<int>(mode),
                         .title = toQt(title(mode)),
                         .isSelected = mode == soundMeters().menuBarWaveMode()});
    }
    waveChoices_.setRows(waves);

    // Worked out once before the loop, so that every entry is measured against the same shown
    // level and the same unavailable ones.
    const AnimationsRow row = animationsRow();
    std::vector<SettingsChoiceItem> levels;
    for (const AnimationsLevel level : allCases<AnimationsLevel>()) {
        // The tick goes to the level in effect, not the stored one, so the two can differ while
        // the desktop overrides the choice.
        levels.push_back({.key = static_cast<int>(level),
                          .title = toQt(title(level)),
                          .isSelected = level == row.shown,
                          .isEnabled = !row.unavailable.contains(level)});
    }
    animationsChoices_.setRows(levels);
    // Comes after both models are set, so that whoever reads the captions on this signal finds
    // rows that agree with them.
    Q_EMIT changed();
}

bool MotionSettingsPresenter::reducesMotion() const {
    return services().host.accessibility().reducesMotion;
}

AnimationsRow MotionSettingsPresenter::animationsRow() const {
    // Computed afresh at each call and never kept, so it cannot fall behind its three inputs.
    return AnimationsRow::from(soundMeters().animationsLevel(), reducesMotion(), soundMeters().isLowPowerActive());
}

QString MotionSettingsPresenter::waveTitle() {
    return toQt(MenuBarWaveWords::title);
}

QString MotionSettingsPresenter::waveCaption() const {
    return toQt(MenuBarWaveWords::caption(soundMeters().menuBarWaveMode(), soundMeters().animationsLevel(),
                                          reducesMotion(), soundMeters().isLowPowerActive()));
}

QString MotionSettingsPresenter::waveSelection() const {
    return toQt(title(soundMeters().menuBarWaveMode()));
}

QString MotionSettingsPresenter::animationsTitle() {
    return toQt(GeneralWords::animationsTitle);
}

void MotionSettingsPresenter::chooseWave(int choice) {
    if (const auto mode = caseAt<MenuBarWaveMode>(choice))
        soundMeters().setMenuBarWaveMode(*mode);
}

void MotionSettingsPresenter::chooseAnimations(int choice) {
    const auto entry = caseAt<AnimationsLevel>(choice);
    if (!entry)
        return;
    // The stored level is passed beside the row because the row may show another one. When the
    // rule gives none, nothing is written.
    if (const auto level = animationsLevelToStore(*entry, animationsRow(), soundMeters().animationsLevel()))
        soundMeters().setAnimationsLevel(*level);
}

}  // namespace lq
