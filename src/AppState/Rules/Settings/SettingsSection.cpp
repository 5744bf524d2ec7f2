/*
 * Names the settings sections and steps between them.
 */
#include "AppState/Rules/Settings/SettingsSection.h"

#include <algorithm>

namespace lq {

std::string_view title(SettingsSection section) {
    switch (section) {
    case SettingsSection::sound: return "Sound";
    case SettingsSection::general: return "General";
    case SettingsSection::updates: return "Updates";
    case SettingsSection::privacy: return "Privacy";
    case SettingsSection::support: return "Support";
    case SettingsSection::about: return "About";
    }
    return {};
}

std::optional<std::string_view> heading(SettingsSection section) {
    if (section == SettingsSection::about)
        return std::nullopt;
    return title(section);
}

// Relies on the enumerators counting up from 0 in page order. The steps are clamped rather than
// the sum, so a huge step cannot overflow: 5 from privacy (3) is cut to 2 and lands on about (5).
SettingsSection offsetBy(int steps, SettingsSection from) {
    const auto index = static_cast<int>(from);
    const auto last = static_cast<int>(allCases<SettingsSection>().back());
    return static_cast<SettingsSection>(index + std::clamp(steps, -index, last - index));
}

}  // namespace lq
