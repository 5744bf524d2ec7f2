/*
 * Turns the two lines into their wire form and back; reading allows white space around the word,
 * but no other letter case and no second word.
 */
#include "AppState/Uninstall/UninstallLine.h"

namespace lq {

std::string_view wireText(UninstallLine line) {
    return line == UninstallLine::armed ? "armed\n" : "go\n";
}

std::optional<UninstallLine> readUninstallLine(std::string_view text) {
    constexpr std::string_view space = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(space);
    // Empty or blank text ends here, so the length below is never worked out from `npos`.
    if (first == std::string_view::npos)
        return std::nullopt;
    const std::string_view word = text.substr(first, text.find_last_not_of(space) - first + 1);
    if (word == "armed")
        return UninstallLine::armed;
    if (word == "go")
        return UninstallLine::go;
    return std::nullopt;
}

}  // namespace lq
