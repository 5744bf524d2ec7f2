#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace lq {

/// One exported preset, already encoded, on its way to the file the user chose. It neither reads nor changes the bytes.
struct PresetExportDocument {
    static constexpr std::string_view contentType = "application/json";
    static constexpr std::string_view fileExtension = "json";

    std::string data;

    /// The file's bytes; nothing for a folder or anything else that is not a regular file. Never throws.
    [[nodiscard]] static PresetExportDocument read(const std::filesystem::path& path);

    /// Replaces the file whole, or leaves it as it was. Throws `FileError`.
    void write(const std::filesystem::path& path) const;

    bool operator==(const PresetExportDocument&) const = default;
};

}  // namespace lq
