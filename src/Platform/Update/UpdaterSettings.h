#pragma once

#include "Platform/Runtime/Clocks.h"

#include <filesystem>
#include <string>

namespace lq {

/// Where the updater looks, whom it trusts and what it replaces. A build without a feed or a key has no updates.
struct UpdaterSettings {
    std::string feedAddress;  ///< HTTPS, or HTTP on the loopback address.
    std::string publicKey;    ///< The 32 bytes of the Ed25519 key that signs releases.
    std::filesystem::path bundle;
    std::filesystem::path stateFile;
    std::string version;  ///< Of the running release.
    int build = 0;

    Duration firstCheckDelay = 5min;  ///< After `start`, so that the check keeps out of the launch's way.
    Duration checkInterval = 24h;
    std::chrono::system_clock::duration systemProfileInterval = std::chrono::days(7);
    Duration stallTimeout = 60s;  ///< A transfer that receives nothing for this long fails.

    /// A feed at an allowed address and a key of the right length.
    [[nodiscard]] bool isConfigured() const;

    /// This build's settings: the feed and key given to CMake (`LUMAQUINTREL_UPDATE_FEED_URL`,
    /// `LUMAQUINTREL_UPDATE_PUBLIC_KEY`, the key in base64), the running bundle, and "updater.json" in the user's state
    /// folder.
    [[nodiscard]] static UpdaterSettings ofThisBuild();
};

}  // namespace lq
