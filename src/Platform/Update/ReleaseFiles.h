#pragma once

#include "Platform/Update/Updater.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lq {

/// The work on a downloaded release that takes libsodium and libarchive: its archive's digest, the check of its
/// signature, and its unpacking (see ReleaseSignature.h and ReleaseArchive.h). A program reaches them through this, so
/// that it loads those libraries only once it has a release to install. Any thread.
struct ReleaseFiles {
    std::optional<std::string> (*sha256OfFile)(const std::filesystem::path& file);
    bool (*isSignedBy)(std::string_view publicKey, std::string_view signature, std::string_view message);
    std::optional<UpdateError> (*unpack)(const std::filesystem::path& archive, const std::filesystem::path& folder);
};

/// The functions themselves, for who links them.
extern const ReleaseFiles releaseFiles;

}  // namespace lq
