#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace lq {

/// An installed application, as its ".desktop" file describes it. Any text but `id` may be empty.
struct DesktopEntry {
    std::string id;  ///< The file's name without its ending: "org.example.Player".
    std::string name;
    std::string icon;
    std::string commandLine;  ///< As it stands in the file, with its quoting.
    std::string program;      ///< The file name of what it runs.
    std::string windowClass;
    bool isListed = true;        ///< Shown in menus.
    bool isSwitchedOff = false;  ///< By the user, in the desktop's own settings.
};

/// A file that cannot be read gives an entry without texts. Any thread.
[[nodiscard]] DesktopEntry readDesktopEntry(const std::filesystem::path& file, std::string id);

/// Reads every application folder, the user's first. An id is answered once. Any thread.
[[nodiscard]] std::vector<DesktopEntry> readDesktopEntries();

}  // namespace lq
