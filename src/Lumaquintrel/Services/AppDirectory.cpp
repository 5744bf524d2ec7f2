/*
 * Looks up desktop entries by app key and remembers each answer, so describe and iconName share
 * one lookup per key.
 */
#include "Lumaquintrel/Services/AppDirectory.h"

#include <algorithm>

namespace lq {

std::optional<AppDescription> AppDirectory::describe(const std::string& key) {
    const std::optional<DesktopEntry>& found = entry(key);
    // An entry without a name gives no description, though iconName may still use its icon.
    if (!found || found->name.empty())
        return std::nullopt;
    return AppDescription{.displayName = found->name, .isRegularApp = found->isListed};
}

std::string AppDirectory::iconName(const std::string& key) {
    // Themes also have icons for programs that bring no entry, under the program's name.
    const std::optional<DesktopEntry>& found = entry(key);
    return found && !found->icon.empty() ? found->icon : key;
}

const std::optional<DesktopEntry>& AppDirectory::entry(const std::string& key) {
    // An unknown key gets an empty answer that is remembered too. References into a std::map
    // survive later insertions.
    const auto [answer, isNew] = answers_.try_emplace(key);
    if (isNew) {
        const std::vector<DesktopEntry> entries = read_();
        if (const auto found = std::ranges::find(entries, key, &DesktopEntry::id); found != entries.end())
            answer->second = *found;
    }
    return answer->second;
}

}  // namespace lq
