#include "Platform/Desktop/AutostartLoginItem.h"

#include "Platform/Desktop/DesktopEntry.h"
#include "Platform/Runtime/ApplicationIdentity.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/Folders.h"

#include <fmt/core.h>

namespace lq {
namespace {

namespace fs = std::filesystem;

fs::path entryFile() {
    return Folders::configuration() / "autostart" / fmt::format("{}.desktop", applicationIdentifier);
}

/// A reader unescapes a command line twice, as a value and then as an argument, so each backslash is doubled.
std::string commandLineOf(const fs::path& executable) {
    std::string escaped;
    for (const char character : executable.native()) {
        switch (character) {
        case '"':
        case '`':
        case '$': escaped += {'\\', '\\', character}; break;
        case '\\': escaped += R"(\\\\)"; break;
        case '%': escaped += "%%"; break;
        case '\n': escaped += R"(\n)"; break;
        case '\r': escaped += R"(\r)"; break;
        default: escaped += character;
        }
    }
    // Some desktops look for the program before they have turned "%%" back into "%".
    return fmt::format("{}\"{}\"", escaped.find('%') == std::string::npos ? "" : "env ", escaped);
}

/// What follows the program on the command line.
std::string startCommand() {
    return fmt::format(" {}", LoginItem::startArgument);
}

}  // namespace

LoginItem::Status AutostartLoginItem::status() const {
    try {
        const DesktopEntry entry = readDesktopEntry(entryFile(), std::string(applicationIdentifier));
        // An entry that an earlier version wrote starts the program without the argument, and is as good.
        const std::string program = commandLineOf(executable_);
        if (!entry.isSwitchedOff && (entry.commandLine == program + startCommand() || entry.commandLine == program))
            return Status::enabled;
    } catch (const FileError&) {
        // Without a home there is no entry.
    }
    return Status::notRegistered;
}

void AutostartLoginItem::setEnabled(bool isEnabled) {
    const fs::path file = entryFile();
    if (isEnabled) {
        createFolders(file.parent_path());
        writeFileAtomically(file, fmt::format("[Desktop Entry]\nType=Application\nName={}\nExec={}{}\n",
                                              applicationName, commandLineOf(executable_), startCommand()));
    } else if (std::error_code error; !fs::remove(file, error) && error) {
        throw FileError(file, "removed", error);
    }
}

}  // namespace lq
