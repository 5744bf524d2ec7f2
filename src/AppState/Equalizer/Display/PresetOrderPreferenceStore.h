#pragma once

#include "Platform/Storage/Preferences.h"

namespace lq {

/// Keeps the user's order of the presets, apart from the settings file. `defaults` must outlive it.
class PresetOrderPreferenceStore {
public:
    static constexpr std::string_view key = "presetOrder.v1";

    explicit PresetOrderPreferenceStore(Preferences& defaults) : defaults_(&defaults) {}

    [[nodiscard]] std::vector<std::string> load() const {
        return defaults_->stringArray(key).value_or(std::vector<std::string>{});
    }

    void save(const std::vector<std::string>& presetIDs) const { defaults_->setStringArray(key, presetIDs); }

private:
    Preferences* defaults_;
};

}  // namespace lq
