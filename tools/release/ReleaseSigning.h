#pragma once

#include <filesystem>
#include <string>

// Signing a release for the updater: the key pair, and the feed that names a signed archive.

namespace lq {

struct ReleaseKeys {
    std::string publicKey;  ///< 32 bytes: the build's LUMAQUINTREL_UPDATE_PUBLIC_KEY, in base64.
    std::string secretKey;  ///< 64 bytes: kept off every computer that builds or serves.
};

[[nodiscard]] ReleaseKeys makeReleaseKeys();

struct ReleaseToSign {
    std::string version;
    std::string build;
    std::filesystem::path archive;
    std::string address;  ///< Where the archive will be served.
    std::string notes;
};

/// The feed's JSON for the release, signed with `secretKey`. Throws `std::invalid_argument` with the reason when the
/// updater would refuse the feed or its signature, so that no such feed is ever published.
[[nodiscard]] std::string signedFeed(const ReleaseToSign& release, const std::string& secretKey);

}  // namespace lq
