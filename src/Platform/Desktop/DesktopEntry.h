#pragma once

#include <string>
#include <vector>

namespace lq {

/// An installed application, as its ".desktop" file describes it. Any text but `id` may be empty.
struct DesktopEntry {
    std::string id;  ///< The file's name without its ending: "org.example.Player".
    std::string name;
    std::string icon;
    std::string program;  ///< The file name of what it runs.
    std::string windowClass;
    bool isListed = true;  ///< Shown in menus.
};

/// Reads every application folder, the user's first. An id is answered once. Any thread.
[[nodiscard]] std::vector<DesktopEntry> readDesktopEntries();

}  // namespace lq
