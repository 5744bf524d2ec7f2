#pragma once

#include "AppState/Preferences/ChoiceStore.h"
#include "AppState/Rules/Appearance/AnimationsLevel.h"
#include "AppState/Rules/Appearance/DockIconChoice.h"
#include "AppState/Rules/Meters/MenuBarWaveRule.h"
#include "AppState/Rules/Meters/OutputPanel.h"

// The user's choices about what is shown. Like every store, these remember nothing themselves and never fail to load;
// the preferences that they are given must outlive them.

namespace lq {

struct AnimationsPreferenceStore : ChoiceStore<AnimationsLevel, AnimationsLevel::all> {
    explicit AnimationsPreferenceStore(Preferences& defaults) : ChoiceStore(defaults, "animations.v1.level") {}
};

struct DockIconPreferenceStore : ChoiceStore<DockIconChoice, DockIconChoice::black> {
    explicit DockIconPreferenceStore(Preferences& defaults) : ChoiceStore(defaults, "dockIcon.v1.selection") {}
};

struct MenuBarWavePreferenceStore : ChoiceStore<MenuBarWaveMode, MenuBarWaveMode::on> {
    explicit MenuBarWavePreferenceStore(Preferences& defaults) : ChoiceStore(defaults, "menuBarWave.v1.mode") {}
};

struct OutputPanelPreferenceStore : ChoiceStore<OutputPanelView, OutputPanelView::wave> {
    explicit OutputPanelPreferenceStore(Preferences& defaults) : ChoiceStore(defaults, "outputPanel.v1.view") {}
};

struct SpectrumPreferenceStore {
    static constexpr std::string_view key = "spectrum.v1.enabled";
    Preferences& defaults;

    [[nodiscard]] bool load() const { return defaults.boolean(key).value_or(true); }
    void save(bool isEnabled) const { defaults.setBoolean(key, isEnabled); }
};

}  // namespace lq
