#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace lq {

/// Where the running application lives and what it wrote, as far as the uninstall must know. Read once; the plan made
/// from it is a pure decision.
struct UninstallEnvironment {
    /// What the bundle folder itself is, not following a link.
    struct BundleFacts {
        bool isFolder = false;
        bool isLink = false;
        bool isUsersOwn = false;  ///< Owned by the user who runs the application.

        bool operator==(const BundleFacts&) const = default;
    };

    /// What the install step's program link and desktop entry are now. Their names are common ones, which the user's
    /// own files may have taken since.
    struct InstalledFacts {
        /// Where the program link below the manifest's prefix leads, links resolved; none when it is no link.
        std::optional<std::filesystem::path> programLinkTarget;
        /// The program the desktop entry there runs, links resolved; none when it names none that is there.
        std::optional<std::filesystem::path> desktopEntryProgram;

        /// As they are below `prefix` on the disk. Any thread; may wait for a disk.
        [[nodiscard]] static InstalledFacts read(const std::filesystem::path& prefix, const std::string& identifier);

        bool operator==(const InstalledFacts&) const = default;
    };

    std::string identifier;
    std::filesystem::path bundle;  ///< The folder that holds "bin" and "Resources".
    BundleFacts bundleFacts;
    std::optional<std::string> manifest;  ///< The text of its install manifest, when it has one.
    InstalledFacts installedFacts;

    // The user's folders, as the application uses them.
    std::filesystem::path home;
    std::filesystem::path configuration;
    std::filesystem::path data;
    std::filesystem::path cache;
    std::filesystem::path state;

    /// The running program's, read from the process and the disk. None when the user has no home folder or the program
    /// cannot tell where it lies. Any thread; may wait for a disk.
    [[nodiscard]] static std::optional<UninstallEnvironment> current();
};

}  // namespace lq
