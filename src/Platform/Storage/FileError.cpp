/*
 * Builds the user's sentence from the file's name without its folders, and keeps the error code
 * for callers to test.
 */
#include "Platform/Storage/FileError.h"

#include <fmt/format.h>

#include <cerrno>

namespace lq {

FileError::FileError(const std::filesystem::path& path, std::string_view participle, std::error_code code)
    : FileError(path, participle, code, code.message()) {}

FileError::FileError(const std::filesystem::path& path, std::string_view participle, std::error_code code,
                     std::string_view cause)
    : std::runtime_error(fmt::format("“{}” couldn’t be {}: {}.", path.filename().string(), participle, cause)),
      code_(code) {}

FileError::~FileError() = default;

std::error_code lastSystemError() {
    // Call it straight after the failure, before another call can change `errno`.
    return {errno, std::generic_category()};
}

}  // namespace lq
