#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// What a release's Ed25519 signature covers: the release's version and build number and the SHA-256 of its archive,
// so that neither an older archive nor another release's number can be passed off under a good signature. Any thread.

namespace lq {

/// "lumaquintrel-update\n" version "\n" build "\n" the archive's SHA-256 in lowercase hexadecimal "\n".
[[nodiscard]] inline std::string releaseSignedMessage(std::string_view version, int build,
                                                      std::string_view archiveSha256) {
    return fmt::format("lumaquintrel-update\n{}\n{}\n{}\n", version, build, archiveSha256);
}

/// The file's SHA-256 in lowercase hexadecimal; nothing when it cannot be read.
[[nodiscard]] std::optional<std::string> sha256OfFile(const std::filesystem::path& file);

/// Whether `signature` (64 bytes) is the signature of `message` by the holder of `publicKey` (32 bytes).
[[nodiscard]] bool isSignedBy(std::string_view publicKey, std::string_view signature, std::string_view message);

}  // namespace lq
