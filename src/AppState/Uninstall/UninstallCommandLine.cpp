/*
 * Finds the helper switch and reads the argument after it strictly as a process id.
 */
#include "AppState/Uninstall/UninstallCommandLine.h"

#include <algorithm>
#include <charconv>

namespace lq {

std::optional<std::int32_t> uninstallHelperParentID(std::span<const std::string> arguments) {
    const auto found = std::ranges::find(arguments, uninstallHelperSwitch);
    if (found == arguments.end() || std::next(found) == arguments.end())
        return std::nullopt;
    std::string_view text = *std::next(found);
    // from_chars accepts a minus sign but no plus, so one plus is removed: "+42" gives 42.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    if (text.empty() || text.starts_with('+'))
        return std::nullopt;
    std::int32_t pid = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), pid);
    // Refuses overflow such as "2147483648", trailing text such as "42x", and negatives, 0 and 1.
    if (error != std::errc() || end != text.data() + text.size() || pid < 2)
        return std::nullopt;
    return pid;
}

}  // namespace lq
