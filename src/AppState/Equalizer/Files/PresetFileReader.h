#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace lq {

class PresetFileReadError : public std::runtime_error {
public:
    [[nodiscard]] static PresetFileReadError tooLarge() {
        return PresetFileReadError{"The file is larger than 1 MB, too large to be a preset."};
    }

private:
    using std::runtime_error::runtime_error;
};

/// Reads a file that the user chose to import, whether it holds a preset or a list of filters.
namespace PresetFileReader {

inline constexpr std::size_t maximumByteCount = 1'048'576;

/// Throws `PresetFileReadError` or `FileError`.
[[nodiscard]] std::string read(const std::filesystem::path& file);

}  // namespace PresetFileReader

}  // namespace lq
