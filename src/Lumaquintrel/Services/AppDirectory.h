#pragma once

#include "Lumaquintrel/Audio/AudioControllerOptions.h"
#include "Platform/Desktop/DesktopEntry.h"

#include <map>

namespace lq {

/// What the desktop knows of the apps that play, by app key. Main thread. The disk is read only for a new key.
class AppDirectory {
public:
    using Reader = std::function<std::vector<DesktopEntry>()>;

    explicit AppDirectory(Reader read = readDesktopEntries) : read_(std::move(read)) {}

    [[nodiscard]] std::optional<AppDescription> describe(const std::string& key);
    /// A name in the icon theme, or a file's path.
    [[nodiscard]] std::string iconName(const std::string& key);

private:
    [[nodiscard]] const std::optional<DesktopEntry>& entry(const std::string& key);

    Reader read_;
    std::map<std::string, std::optional<DesktopEntry>> answers_;
};

}  // namespace lq
