/*
 * Builds the version line from a release and a build number, which the second overload reads from
 * the running program's bundle.
 */
#include "Lumaquintrel/Studio/Equalizer/Shared/AppVersionText.h"

#include "Platform/Storage/Bundle.h"

#include <fmt/format.h>

namespace lq {

std::string appVersionText(std::optional<std::string_view> shortVersion, std::optional<std::string_view> build) {
    if (!shortVersion)
        return "Unknown";
    if (!build)
        return std::string{*shortVersion};
    return fmt::format("{} ({})", *shortVersion, *build);
}

std::string appVersionText() {
    // Held in a named string, since the call below takes only a view of it.
    const std::string build = std::to_string(Bundle::buildNumber());
    return appVersionText(Bundle::version(), build);
}

}  // namespace lq
