#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace lq {

/// A new, empty folder that is removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }
    [[nodiscard]] std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

    /// Writes a file, and any folders that its name passes through, and returns its path.
    // NOLINTNEXTLINE(modernize-use-nodiscard): most callers write a file to read elsewhere and need no path back
    std::filesystem::path write(const std::filesystem::path& name, std::string_view bytes) const;

    /// The names directly in the folder, sorted.
    [[nodiscard]] std::vector<std::string> names() const;

private:
    std::filesystem::path path_;
};

/// A file's bytes, read without the code under test. Throws when the file cannot be opened.
[[nodiscard]] std::string contentsOf(const std::filesystem::path& file);

}  // namespace lq
