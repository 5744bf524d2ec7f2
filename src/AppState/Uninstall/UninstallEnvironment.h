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

    std::string identifier;
    std::filesystem::path bundle;  ///< The folder that holds "bin" and "Resources".
    BundleFacts bundleFacts;
    std::optional<std::string> manifest;  ///< The text of its install manifest, when it has one.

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
