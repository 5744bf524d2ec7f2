#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lq {

/// What `cmake --install` put where, kept inside the installed bundle as "install-manifest". Nothing else writes it,
/// so a bundle without one (the build tree's, a copy) is not an installation. The file is lines of a key, a space and a
/// value; a line that begins with "#" is a comment:
///
///     identifier com.quelvarin.Lumaquintrel
///     prefix /home/user/.local
///     installed lib/Lumaquintrel.app
///     installed bin/lumaquintrel
struct InstallManifest {
    static constexpr std::string_view fileName = "install-manifest";

    std::string identifier;
    std::filesystem::path prefix;
    std::vector<std::filesystem::path> installed;  ///< Below `prefix`, in the order they were installed.

    /// None for anything but the lines above, each key present, with no value empty.
    [[nodiscard]] static std::optional<InstallManifest> parse(std::string_view text);
};

}  // namespace lq
