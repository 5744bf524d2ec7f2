/*
 * Accepts an identifier by stripping the application's own from its front and checking what
 * remains.
 */
#include "AppState/Uninstall/UninstallGuards.h"

#include "Platform/Runtime/ApplicationIdentity.h"

#include <algorithm>

namespace lq::UninstallGuards {

bool acceptsIdentifier(std::string_view identifier) {
    if (identifier == applicationIdentifier)
        return true;
    if (!identifier.starts_with(applicationIdentifier))
        return false;
    std::string_view rest = identifier.substr(applicationIdentifier.size());
    // Without the dot, a longer name that merely begins with the same letters would pass.
    if (!rest.starts_with('.'))
        return false;
    rest.remove_prefix(1);
    const auto isAllowed = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
    };
    // Suffixes "dev-2" and "a..b" pass; "dev_2", "dev." and an empty one do not.
    return !rest.empty() && !rest.starts_with('.') && !rest.ends_with('.') && std::ranges::all_of(rest, isAllowed);
}

}  // namespace lq::UninstallGuards
