#pragma once

#include "AppState/Rules/Mixer/MixerHiddenApps.h"
#include "AppState/Rules/Outputs/HiddenOutputs.h"
#include "Platform/Storage/Preferences.h"

#include <string_view>

// What the user took out of the lists. A stored value that cannot be used hides nothing.

namespace lq {

struct MixerHiddenAppsStore {
    static constexpr std::string_view key = "mixerHiddenApps.v1";
    Preferences& defaults;

    [[nodiscard]] MixerHiddenApps load() const;
    void save(const MixerHiddenApps& apps) const;
};

struct HiddenOutputsStore {
    static constexpr std::string_view key = "hiddenOutputs.v1";
    Preferences& defaults;

    [[nodiscard]] HiddenOutputs load() const;
    void save(const HiddenOutputs& outputs) const;
};

}  // namespace lq
