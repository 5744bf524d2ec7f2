/*
 * Turns ".desktop" files into entries. To list the applications, it walks the data folders in
 * order of precedence, derives an id from each file's place below "applications", and parses only
 * the first file found for an id. The parser can also be called alone for a single file.
 */
#include "Platform/Desktop/DesktopEntry.h"

#include "Platform/Storage/FileError.h"
#include "Platform/Storage/Folders.h"
#include "Platform/Text/OutsideName.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <set>
#include <sstream>

namespace lq {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> dataFolders() {
    std::vector<fs::path> folders;
    try {
        folders.push_back(Folders::applicationSupport());
    } catch (const FileError&) {
        // Without a home there are still the system's applications.
    }
    // An unset variable and an empty one both give the two default folders.
    const char* list = std::getenv("XDG_DATA_DIRS");
    std::istringstream shared(list && *list ? list : "/usr/local/share:/usr/share");
    for (std::string folder; std::getline(shared, folder, ':');)
        folders.emplace_back(folder);
    return folders;
}

/// Sorted, so that the same files always give the same answer.
std::set<fs::path> desktopFilesIn(const fs::path& folder) {
    std::set<fs::path> files;
    std::error_code error;
    // A missing folder gives an empty set, and an error on the way ends the walk but keeps the
    // files found so far.
    for (fs::recursive_directory_iterator file(folder, error), end; !error && file != end; file.increment(error)) {
        if (std::error_code unreadable; file->path().extension() == ".desktop" && file->is_regular_file(unreadable))
            files.insert(file->path());
    }
    return files;
}

// Skips "env" and any word with "=" in it, so `env LANG=C "/opt/My App/player" %U` gives "player".
// An empty command line gives an empty name.
std::string programOf(const std::string& commandLine) {
    std::istringstream words(commandLine);
    for (std::string word; words >> std::quoted(word);) {
        std::string name = fs::path(word).filename();
        if (name != "env" && word.find('=') == std::string::npos)
            return name;
    }
    return {};
}

}  // namespace

DesktopEntry readDesktopEntry(const fs::path& file, std::string id) {
    DesktopEntry entry{.id = std::move(id)};
    std::ifstream lines(file);
    bool isInMainGroup = false;
    for (std::string line; std::getline(lines, line);) {
        // Other groups, such as those for actions, have a Name and an Exec of their own, which
        // must not replace the main ones.
        if (line.starts_with('['))
            isInMainGroup = line.starts_with("[Desktop Entry]");
        const auto equals = line.find('=');
        if (!isInMainGroup || equals == std::string::npos)
            continue;
        // A translated name has a key such as "Name[de]", which equals none of these, so the
        // untranslated one is kept.
        const std::string key = line.substr(0, equals);
        const std::string value = line.substr(equals + 1);
        if (key == "Name")
            entry.name = cleanedName(value);
        else if (key == "Icon")
            entry.icon = value;
        else if (key == "Exec")
            entry.commandLine = value;
        else if (key == "StartupWMClass")
            entry.windowClass = value;
        else if (key == "NoDisplay")
            entry.isListed = value != "true";
        else if (line == "Hidden=true" || line == "X-GNOME-Autostart-enabled=false")
            entry.isSwitchedOff = true;
    }
    // Keys come in any order, so what depends on several of them waits for the end of the file.
    entry.program = programOf(entry.commandLine);
    entry.isListed = entry.isListed && !entry.isSwitchedOff;
    return entry;
}

std::vector<DesktopEntry> readDesktopEntries() {
    std::vector<DesktopEntry> entries;
    std::set<std::string> seen;
    for (const fs::path& data : dataFolders()) {
        const fs::path folder = data / "applications";
        for (const fs::path& file : desktopFilesIn(folder)) {
            // "applications/kde/player.desktop" becomes "kde/player" and then "kde-player".
            std::string id = file.lexically_relative(folder).replace_extension();
            std::ranges::replace(id, '/', '-');
            // The first file wins even if it is hidden, so a user's entry can hide the system's
            // one.
            if (seen.insert(id).second)
                entries.push_back(readDesktopEntry(file, id));
        }
    }
    return entries;
}

}  // namespace lq
