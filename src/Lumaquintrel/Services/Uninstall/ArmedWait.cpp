/*
 * Gathers chunks of output until a line feed is among them, then judges everything received.
 */
#include "Lumaquintrel/Services/Uninstall/ArmedWait.h"

#include "AppState/Uninstall/UninstallLine.h"

namespace lq {

std::optional<bool> ArmedWait::take(std::string_view bytes) {
    received_.append(bytes);
    if (received_.find('\n') == std::string::npos)
        return std::nullopt;
    std::string_view rest = received_;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        if (readUninstallLine(rest.substr(0, end)) == UninstallLine::armed)
            return true;
        // At npos, `end + 1` would wrap to 0 and the loop would never end.
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    return false;
}

}  // namespace lq
