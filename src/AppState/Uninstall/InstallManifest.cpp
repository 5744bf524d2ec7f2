/*
 * Reads the manifest line by line and gives up on the whole text at the first line it does not
 * know, so a caller never sees a partly filled manifest.
 */
#include "AppState/Uninstall/InstallManifest.h"

namespace lq {

std::optional<InstallManifest> InstallManifest::parse(std::string_view text) {
    InstallManifest manifest;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        // Without a final newline `end` is npos, and substr then takes all that is left.
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.empty() || line.starts_with('#'))
            continue;
        const std::size_t space = line.find(' ');
        if (space == std::string_view::npos || space + 1 == line.size())
            return std::nullopt;
        // Only the first space separates, so a value may contain spaces itself.
        const std::string_view key = line.substr(0, space);
        const std::string_view value = line.substr(space + 1);
        // The empty test also catches duplicates: a second "identifier" or "prefix" falls through
        // to the last branch and fails the parse.
        if (key == "identifier" && manifest.identifier.empty())
            manifest.identifier = value;
        else if (key == "prefix" && manifest.prefix.empty())
            manifest.prefix = value;
        else if (key == "installed")
            manifest.installed.emplace_back(value);
        else
            return std::nullopt;
    }
    if (manifest.identifier.empty() || manifest.prefix.empty() || manifest.installed.empty())
        return std::nullopt;
    return manifest;
}

}  // namespace lq
