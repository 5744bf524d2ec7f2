#pragma once

#include "AppState/Preferences/DisplayStores.h"
#include "Platform/Runtime/Signal.h"

#include <utility>

namespace lq {

/// One of the user's choices, read from its store once and written back whenever it is made.
template <typename Store>
class StoredChoice {
public:
    using Value = decltype(std::declval<Store>().load());

    StoredChoice(Preferences& preferences, Signal<>& changed)
        : store_{preferences}, value_(store_.load()), changed_(changed) {}

    [[nodiscard]] Value get() const { return value_; }

    /// Written even when it is the same, since that may be the fallback for something unreadable.
    void set(Value value) {
        store_.save(value);
        if (std::exchange(value_, value) != value)
            changed_();
    }

private:
    Store store_;
    Value value_;
    Signal<>& changed_;
};

/// What decides how much is shown and how much it moves.
struct DisplayChoices {
    DisplayChoices(Preferences& preferences, Signal<>& changed)
        : isSpectrumEnabled(preferences, changed), outputPanelView(preferences, changed),
          animationsLevel(preferences, changed), menuBarWaveMode(preferences, changed) {}

    StoredChoice<SpectrumPreferenceStore> isSpectrumEnabled;
    StoredChoice<OutputPanelPreferenceStore> outputPanelView;
    StoredChoice<AnimationsPreferenceStore> animationsLevel;
    StoredChoice<MenuBarWavePreferenceStore> menuBarWaveMode;
    bool isLowPowerActive = false;
};

}  // namespace lq
